/*
 * Drives the engine frame by frame and checks the order of component callbacks, deferred
 * destruction, transform poses, scene loads and the time scale. Recorder components append their
 * callbacks to one global list, which the tests compare in full or count for a single entry. The
 * fixture empties that list before each test, and many tests empty it again just before the step
 * they check, so that set-up calls stay out of the result. Ref handles stand beside raw pointers
 * wherever an object may be destroyed during the test.
 */
#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

using namespace Engine;

namespace
{
// Kept outside the components, because the calls are still read after the recorders that made them
// have been destroyed.
std::vector<std::string> g_calls;

// Writes "tag.Callback" for each callback, so comparing one list checks which callbacks ran, how
// often and in what order across several components.
class Recorder : public Component
{
public:
	// AddComponent hands its arguments to this constructor, so the tag is already set when Awake
	// writes its entry, as "late.Awake" shows further down.
	explicit Recorder(std::string name = "r") : tag(std::move(name)) {}
	std::string tag;
	void Awake() override { g_calls.push_back(tag + ".Awake"); }
	void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
	void Start() override { g_calls.push_back(tag + ".Start"); }
	void Update() override { g_calls.push_back(tag + ".Update"); }
	void FixedUpdate() override { g_calls.push_back(tag + ".FixedUpdate"); }
	void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
	void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
	void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

using Calls = std::vector<std::string>;

class LifecycleTest : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		// Cleared after the base set-up, so neither an earlier test's calls nor any made during
		// set-up are counted.
		g_calls.clear();
	}
};
} // namespace

TEST_F(LifecycleTest, AwakeAndEnableRunInsideAddComponentAndStartBeforeFirstUpdate)
{
	GameObject* object = GameObject::Create("a");
	object->AddComponent<Recorder>();
	EXPECT_EQ(g_calls, (Calls{"r.Awake", "r.OnEnable"}));
	g_calls.clear();
	// A frame of 0.02 holds exactly one fixed step, which runs between Start and Update. Tests
	// that pass 0.001 expect no FixedUpdate in their lists.
	Frames(1, 0.02);
	EXPECT_EQ(g_calls, (Calls{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnActivationAndDisablesOnDeactivation)
{
	GameObject* parent = GameObject::Create("parent");
	GameObject* child = GameObject::Create("child", parent->GetTransform());
	parent->SetActive(false);
	// The child itself was never switched off. Its inactive parent alone holds back Awake and
	// OnEnable until the parent is activated.
	child->AddComponent<Recorder>();
	EXPECT_TRUE(g_calls.empty());
	EXPECT_FALSE(child->IsActiveInHierarchy());
	parent->SetActive(true);
	EXPECT_EQ(g_calls, (Calls{"r.Awake", "r.OnEnable"}));
	g_calls.clear();
	// No frame has run yet, so Start is still owed at this point. OnDisable comes all the same,
	// and the frames below must not deliver the pending Start.
	parent->SetActive(false);
	EXPECT_EQ(g_calls, (Calls{"r.OnDisable"}));
	g_calls.clear();
	Frames(2);
	EXPECT_TRUE(g_calls.empty()) << "an inactive object neither starts nor updates";
}

TEST_F(LifecycleTest, DisabledComponentWakesButDoesNotEnable)
{
	GameObject* object = GameObject::Create("a");
	object->SetActive(false);
	auto* recorder = object->AddComponent<Recorder>();
	// Disabled while the object is still inactive, so that activation finds it disabled and calls
	// Awake alone. Enabling it later adds OnEnable without a second Awake.
	recorder->SetEnabled(false);
	object->SetActive(true);
	EXPECT_EQ(g_calls, (Calls{"r.Awake"}));
	recorder->SetEnabled(true);
	EXPECT_EQ(g_calls, (Calls{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesGoNull)
{
	GameObject* object = GameObject::Create("a");
	GameObject* child = GameObject::Create("b", object->GetTransform());
	auto* recorder = child->AddComponent<Recorder>();
	// The handles turn null once their targets are gone, whereas the raw pointers would dangle.
	// The component sits on the child, so its handle also shows that destroying the parent takes
	// the children with it.
	Ref<GameObject> handle(object);
	Ref<Recorder> componentHandle(recorder);
	// This frame gets Start out of the way, so the list checked below begins with Update.
	Frames(1, 0.001);
	g_calls.clear();
	GameObject::Destroy(object);
	EXPECT_TRUE(handle) << "still there until the end of the frame";
	EXPECT_TRUE(handle->IsDestroying());
	// The doomed object still takes part in this frame's Update and LateUpdate. OnDisable and
	// OnDestroy follow after them.
	Frames(1, 0.001);
	EXPECT_EQ(g_calls, (Calls{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
	EXPECT_FALSE(handle);
	EXPECT_FALSE(componentHandle);
	EXPECT_EQ(Runtime::Instance().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame)
{
	// Adds a component from within the update pass. Awake and OnEnable run at once inside
	// AddComponent, while Start, Update and LateUpdate wait for the next frame. The flag limits
	// this to one addition; without it the second frame would add another recorder and spoil the
	// expected list.
	class Spawner : public Component
	{
	public:
		void Update() override
		{
			if (!done)
				GetGameObject()->AddComponent<Recorder>("late");
			done = true;
		}
		bool done = false;
	};
	GameObject::Create("a")->AddComponent<Spawner>();
	Frames(1, 0.001);
	EXPECT_EQ(g_calls, (Calls{"late.Awake", "late.OnEnable"}));
	Frames(1, 0.001);
	EXPECT_EQ(g_calls, (Calls{"late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, FindsFirstActiveComponentAndChildrenByPath)
{
	GameObject* first = GameObject::Create("first");
	first->AddComponent<Recorder>("first");
	// Created first but switched off, so a search that ignored the active state would find this
	// one instead of "second".
	first->SetActive(false);
	GameObject* second = GameObject::Create("second");
	second->AddComponent<Recorder>("second");
	GameObject* grandchild =
	    GameObject::Create("leaf", GameObject::Create("mid", second->GetTransform())->GetTransform());
	EXPECT_EQ(Runtime::Instance().FindObjectOfType<Recorder>()->tag, "second");
	// The path starts below the transform it is called on, so it leaves out "second" itself. A
	// path with no match gives null.
	EXPECT_EQ(second->GetTransform()->Find("mid/leaf"), grandchild->GetTransform());
	EXPECT_EQ(second->GetTransform()->Find("mid/none"), nullptr);
	// Neither "leaf" nor "mid" has a Recorder, so the search has to climb two levels.
	EXPECT_EQ(grandchild->GetComponentInParent<Recorder>()->tag, "second");
}

TEST_F(LifecycleTest, TransformKeepsWorldPoseWhenReparented)
{
	GameObject* parent = GameObject::Create("parent");
	parent->GetTransform()->SetPosition({10, 5, 0});
	parent->GetTransform()->SetEulerAngles({0, 0, 90});
	parent->GetTransform()->SetLocalScale({2, 2, 1});
	GameObject* child = GameObject::Create("child");
	child->GetTransform()->SetPosition({10, 7, 0});
	// The child lies (0, 2) from the parent. Undoing the 90 degree turn gives (2, 0), and dividing
	// by the scale of 2 gives the local position (1, 0).
	child->GetTransform()->SetParent(parent->GetTransform());
	const Vector3 local = child->GetTransform()->GetLocalPosition();
	EXPECT_NEAR(local.x, 1.0f, 1e-5f);
	EXPECT_NEAR(local.y, 0.0f, 1e-5f);
	const Vector3 world = child->GetTransform()->GetPosition();
	EXPECT_NEAR(world.x, 10.0f, 1e-5f);
	EXPECT_NEAR(world.y, 7.0f, 1e-5f);
	// The local position (1, 0) stays. It scales to (2, 0) and turns to (0, 2), so with the parent
	// at the origin the child's world y is 2.
	parent->GetTransform()->SetPosition({0, 0, 0});
	EXPECT_NEAR(child->GetTransform()->GetPosition().y, 2.0f, 1e-5f);
}

TEST_F(LifecycleTest, KeptWorldPosesFollowEveryChangeAboveThem)
{
	// A small tree moved, turned, scaled and read at random: each read must equal the pose worked
	// out afresh from the local values, to the bit.
	std::vector<Transform*> nodes{GameObject::Create("root")->GetTransform()};
	// Node i hangs below node (i - 1) / 2, which makes a binary tree: nodes 1 and 2 are under the
	// root and node 11 is under node 5. A change near the top must therefore reach several levels.
	for (int i = 1; i < 12; ++i)
		nodes.push_back(GameObject::Create("node", nodes[static_cast<size_t>((i - 1) / 2)])->GetTransform());
	// Collects the ancestors root first and combines their local values downwards. The order
	// matters, since quaternion products do not commute and an exact comparison leaves no room for
	// a different rounding. The position goes through the parent's TransformPoint, and a root's
	// local position is already its world position.
	const auto fresh = [](const Transform* node)
	{
		std::vector<const Transform*> chain;
		for (const Transform* at = node; at; at = at->GetParent())
			chain.insert(chain.begin(), at);
		Quaternion rotation = chain.front()->GetLocalRotation();
		Vector3 scale = chain.front()->GetLocalScale();
		for (size_t i = 1; i < chain.size(); ++i)
		{
			rotation = rotation * chain[i]->GetLocalRotation();
			scale = Vector3::Scale(scale, chain[i]->GetLocalScale());
		}
		const Transform* parent = node->GetParent();
		return std::tuple(parent ? parent->TransformPoint(node->GetLocalPosition()) : node->GetLocalPosition(),
		                  rotation, scale);
	};
	// The fixed seed repeats the same sequence on a given build, so the step number in a failure
	// leads back to the same state.
	std::mt19937 random(5);
	std::uniform_real_distribution<float> value(-3.0f, 3.0f);
	for (int step = 0; step < 2000; ++step)
	{
		Transform* node = nodes[random() % nodes.size()];
		switch (random() % 6)
		{
		case 0:
			node->SetLocalPosition({value(random), value(random), 0});
			break;
		case 1:
			node->SetPosition({value(random), value(random), 0});
			break;
		case 2:
			node->SetEulerAngles({0, 0, value(random) * 60.0f});
			break;
		case 3:
			// The x factor stays between 0.7 and 1.3, so no node is flattened or mirrored and
			// SetPosition can still be converted into local values.
			node->SetLocalScale({1.0f + value(random) * 0.1f, 1.0f, 1.0f});
			break;
		// Takes cases 4 and 5, so about a third of the steps read a pose and the rest change one.
		default:
		{
			// One kind of value at a time: each is kept on its own.
			const auto [position, rotation, scale] = fresh(node);
			const unsigned kind = random() % 3;
			if (kind == 0)
				ASSERT_EQ(node->GetPosition(), position) << "step " << step;
			else if (kind == 1)
				ASSERT_EQ(node->GetRotation(), rotation) << "step " << step;
			else
				ASSERT_EQ(node->GetLossyScale(), scale) << "step " << step;
		}
		}
	}
}

TEST_F(LifecycleTest, SceneLoadReplacesObjectsButKeepsThoseMarkedToSurvive)
{
	int builds = 0;
	// The builder runs once per load and counts its runs through a reference to the local
	// variable: one immediate load and one asynchronous load give 2.
	SceneManager::Register("One",
	                       [&builds]
	                       {
		                       ++builds;
		                       GameObject::Create("scene object");
	                       });
	ASSERT_TRUE(SceneManager::LoadSceneNow("One"));
	GameObject* kept = GameObject::Create("kept");
	GameObject::DontDestroyOnLoad(kept);
	// Taken before the reload. The new scene makes another object of the same name, but this
	// handle follows the old one and so must become null.
	Ref<GameObject> sceneObject(GameObject::Find("scene object"));
	Ref<GameObject> keptHandle(kept);

	auto operation = SceneManager::LoadSceneAsync("One");
	// While activation is held back, progress stops at 0.9, the operation is not done and the old
	// scene's objects stay alive, however many frames pass.
	operation->allowSceneActivation = false;
	bool completed = false;
	operation->completed = [&completed] { completed = true; };
	Frames(5);
	EXPECT_FLOAT_EQ(operation->progress, 0.9f);
	EXPECT_FALSE(operation->isDone);
	EXPECT_TRUE(sceneObject);
	operation->allowSceneActivation = true;
	Frames(1);
	EXPECT_TRUE(operation->isDone);
	EXPECT_TRUE(completed);
	EXPECT_FALSE(sceneObject);
	EXPECT_TRUE(keptHandle);
	EXPECT_EQ(builds, 2);
	EXPECT_FALSE(SceneManager::LoadScene("Missing"));
}

TEST_F(LifecycleTest, ObjectsActivatedThisFrameGoWithASceneLoadBeforeTheirStart)
{
	SceneManager::Register("Room", [] { GameObject::Create("scene object"); });
	ASSERT_TRUE(SceneManager::LoadSceneNow("Room"));
	GameObject* parked = GameObject::Create("parked");
	parked->AddComponent<Recorder>("late");
	// Switched off before its first frame, so it has woken but not started. The frame below passes
	// it over and its Start remains owed.
	parked->SetActive(false);
	Frames(1);
	// Handed out (as a pool does) in the middle of a frame, then the scene goes at once.
	parked->SetActive(true);
	// The parked object is not marked to survive, so this load destroys it before a frame could
	// start it.
	ASSERT_TRUE(SceneManager::LoadSceneNow("Room"));
	Frames(1);
	EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "late.Start"), 0) << "nothing of it is started";
}

TEST_F(LifecycleTest, TimeScaleZeroStopsPhysicsStepsAndGameTime)
{
	GameObject::Create("a")->AddComponent<Recorder>();
	Frames(1, 0.02);
	g_calls.clear();
	Time::SetTimeScale(0.0f);
	// Update still runs in each of the three frames, but with a delta time of zero, and no fixed
	// steps are taken.
	Frames(3, 0.02);
	EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.FixedUpdate"), 0);
	EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.Update"), 3);
	EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
	Time::SetTimeScale(1.0f);
	g_calls.clear();
	// Five frames of 0.02 give exactly five fixed steps. Eight would mean that the three stopped
	// frames had been saved up and made good.
	Frames(5, 0.02);
	EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.FixedUpdate"), 5);
}

TEST_F(LifecycleTest, ASceneReloadedBeforeItsFirstFrameLeavesNothingToStart)
{
	// Switching an object off and on again before its first frame queues its transform for a
	// start as well; the reload must drop it from that queue with the object.
	SceneManager::Register("Reloaded",
	                       []
	                       {
		                       GameObject* object = GameObject::Create("toggled");
		                       object->SetActive(false);
		                       object->SetActive(true);
		                       object->AddComponent<Recorder>();
	                       });
	ASSERT_TRUE(SceneManager::LoadSceneNow("Reloaded"));
	ASSERT_TRUE(SceneManager::LoadSceneNow("Reloaded"));
	// Drops the Awake and OnEnable entries of both loads. The next frame may then start the second
	// object once, and a leftover entry for the first would show as a second Start.
	g_calls.clear();
	Frames(1);
	EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.Start"), 1) << "only the new scene's object starts";
}
