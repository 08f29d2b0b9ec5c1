/*
 * Checks the Util helpers that work through registered type information (field copies, field
 * reads, typed prefab clones), and with them the scene helpers for render order, screen offsets,
 * spawn headings and collider radii. The local structs and components are registered under
 * KorvoTest names by the fixture before each test, because lookups by type or by name depend on
 * that. Each test then builds its own objects, calls the helper directly and also probes the null
 * or missing case. The physics queries are made one frame after their colliders are added.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "Korvo/Save/MyClass.h"
#include "Korvo/Util/Extension.h"
#include "Korvo/Util/Util.h"
#include "Korvo/Util/Vector3Extensions.h"
#include "engine/EngineFixture.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TempFolder.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"

using namespace Engine;
using Korvo::Util;

namespace
{
// An aggregate that the tests fill by position, so {40, 2.5f, "knight", 9} relies on the member
// order hp, speed, name, written.
struct Stats
{
	int hp = 0;
	float speed = 0.0f;
	std::string name;
	int written = 0;
};

/// The same names, one of another type and one that is missing.
struct StatsView
{
	// The -1 defaults match nothing in the source object, so a field that was left alone can be
	// told from one that was copied.
	int hp = -1;
	double speed = -1.0;
	std::string name;
};

// The alarm is private and has no setter here, so the tests write it through the registry and read
// it back with Alarm(), which does not depend on the registry.
class Guard : public Component
{
public:
	static void RegisterType()
	{
		// The member pointer has to be taken inside the class, since m_alarm is private.
		TypeRegistry::Instance().Register<Guard>("KorvoTest.Guard").Field("alarm", &Guard::m_alarm);
	}
	int Alarm() const { return m_alarm; }

private:
	int m_alarm = 0;
};

class LoudGuard : public Guard
{
public:
	static void RegisterType()
	{
		// Naming Guard as the base links the two registrations, so a lookup that starts at
		// LoudGuard also reaches the inherited alarm.
		TypeRegistry::Instance().Register<LoudGuard, Guard>("KorvoTest.LoudGuard").Field("volume", &LoudGuard::volume);
	}
	float volume = 0.0f;
};

void RegisterTypes()
{
	TypeRegistry& registry = TypeRegistry::Instance();
	// These structs have no base to register, hence void. The field "written" gets a setter lambda
	// and no getter, which makes it writable but not readable.
	registry.Register<Stats, void>("KorvoTest.Stats")
	    .Field("hp", &Stats::hp)
	    .Field("speed", &Stats::speed)
	    .Field("name", &Stats::name)
	    .Field<int>("written", [](Stats& self, int value) { self.written = value; });
	registry.Register<StatsView, void>("KorvoTest.StatsView")
	    .Field("hp", &StatsView::hp)
	    .Field("speed", &StatsView::speed)
	    .Field("name", &StatsView::name);
	Guard::RegisterType();
	LoudGuard::RegisterType();
}

class UtilReflectionTest : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		// Runs for each test, so within one process the same names are registered repeatedly.
		RegisterTypes();
	}
};
} // namespace

TEST_F(UtilReflectionTest, CopyAllToSetsEverySameNamedFieldItCan)
{
	const Stats source{40, 2.5f, "knight", 9};
	Stats same;
	Util::CopyAllTo(source, same);
	EXPECT_EQ(same.hp, 40);
	EXPECT_EQ(same.speed, 2.5f);
	EXPECT_EQ(same.name, "knight");
	EXPECT_EQ(same.written, 0) << "a field with only a setter cannot be read and is skipped";

	StatsView view;
	Util::CopyAllTo(source, view);
	EXPECT_EQ(view.hp, 40);
	EXPECT_EQ(view.name, "knight");
	EXPECT_EQ(view.speed, -1.0) << "a field of another type is skipped and the copy goes on";

	GameObject* object = GameObject::Create("Guards");
	auto* from = object->AddComponent<LoudGuard>();
	auto* to = object->AddComponent<LoudGuard>();
	from->volume = 3.0f;
	// The field is found on Guard's own type entry and written into a LoudGuard. The source alarm
	// becomes 7 while the target keeps 0 until the copy.
	TypeRegistry::Instance().Find("KorvoTest.Guard")->SetFieldValue("alarm", static_cast<Object*>(from), true, 7);
	Util::CopyAllTo(*from, *to);
	EXPECT_EQ(to->volume, 3.0f);
	EXPECT_EQ(to->Alarm(), 7) << "the base's private field is copied too";
}

TEST_F(UtilReflectionTest, GetFieldValueReadsTheRunTimeTypesFields)
{
	GameObject* object = GameObject::Create("Guard");
	auto* guard = object->AddComponent<LoudGuard>();
	guard->volume = 0.75f;
	TypeRegistry::Instance().Find("KorvoTest.Guard")->SetFieldValue("alarm", static_cast<Object*>(guard), true, 3);
	// The static type is Guard and the object is a LoudGuard, so "volume" is found only if the
	// helper goes by the run-time type.
	const Guard& seenAsBase = *guard;
	EXPECT_EQ(R::Extension::GetFieldValue<float>(seenAsBase, "volume"), 0.75f);
	EXPECT_EQ(R::Extension::GetFieldValue<int>(seenAsBase, "alarm"), 3) << "a private field of a base";
	EXPECT_EQ(R::Extension::GetFieldValue<int>(seenAsBase, "missing"), std::nullopt);
	// An unknown name gives nullopt, but a known field asked for as the wrong type throws: volume
	// is a float and is requested as int.
	EXPECT_THROW(R::Extension::GetFieldValue<int>(seenAsBase, "volume"), std::bad_any_cast);

	const Stats stats{1, 2.0f, "x", 4};
	EXPECT_EQ(R::Extension::GetFieldValue<std::string>(stats, "name"), "x");
	EXPECT_EQ(R::Extension::GetFieldValue<int>(stats, "written"), std::nullopt) << "a setter field has no value";
	EXPECT_EQ(R::Extension::GetFieldValue<int>(StatsView{}, "hp"), -1);
}

TEST_F(UtilReflectionTest, DeepCloneCopiesThroughJsonAndRefusesTypesWithoutIt)
{
	const Korvo::MyClass original{5, "five"};
	const std::optional<Korvo::MyClass> copy = Util::DeepClone(&original);
	ASSERT_TRUE(copy);
	EXPECT_EQ(*copy, original);
	const std::vector<Korvo::MyClass> list{{1, "a"}, {2, "b"}};
	EXPECT_EQ(Util::DeepClone(&list), list);
	// A bare nullptr carries no type to deduce, so the template argument is spelled out.
	EXPECT_EQ(Util::DeepClone<Korvo::MyClass>(nullptr), std::nullopt);

	const Stats stats;
	// A try block takes the place of EXPECT_THROW because the message is compared too. FAIL() ends
	// the test if nothing is thrown.
	try
	{
		Util::DeepClone(&stats);
		FAIL() << "a type without a JSON form has no deep copy";
	}
	catch (const std::invalid_argument& error)
	{
		EXPECT_STREQ(error.what(), "The type must be serializable. (Parameter 'source')");
	}
	EXPECT_EQ(Util::DeepClone<Stats>(nullptr), std::nullopt) << "a null source is checked first";
}

TEST_F(UtilReflectionTest, TypedClonesHandOutTheTransformOrAComponent)
{
	TempFolder folder;
	Resources::SetRoot(folder.Path());
	folder.Write("Prefab/Post.json",
	             R"({"name": "Post", "components": [{"type": "KorvoTest.Guard", "fields": {"alarm": 4}}]})");
	const auto post = Util::LoadPrefab("Prefab/Post");
	// Asking for Transform yields the clone's own transform, placed at the given position. The
	// angle is compared with a tolerance because it passes through a quaternion.
	Transform* placed = Util::Clone<Transform>(post, {3, 4, 0}, Quaternion::Euler(0, 0, 90));
	ASSERT_NE(placed, nullptr);
	EXPECT_EQ(placed->GetPosition(), (Vector3{3, 4, 0}));
	EXPECT_NEAR(placed->GetEulerAngles().z, 90.0f, 1e-3f);
	// The alarm of 4 comes from the prefab's JSON, so loading fills private registered fields as
	// well.
	Guard* guard = Util::Clone<Guard>(post);
	ASSERT_NE(guard, nullptr);
	EXPECT_EQ(guard->Alarm(), 4);
	EXPECT_EQ(Util::Clone<Transform>(nullptr), nullptr);

	LogCapture log;
	// The prefab holds a plain Guard, and a base component does not satisfy a request for the
	// derived type. The capture is created first so that it sees the message.
	EXPECT_EQ(Util::Clone<LoudGuard>(post), nullptr);
	EXPECT_TRUE(log.Contains("has no LoudGuard")) << log.Text();
	// The resource root is shared state, so it is pointed back at the source tree for the tests
	// that follow.
	Resources::SetRoot(KORVO_SOURCE_DIR "/Resources");
}

TEST_F(UtilReflectionTest, SetRenderInfoMovesQueuesAndSortingOrders)
{
	// A chain three levels deep, so a call on the root has to reach more than its direct children.
	GameObject* root = GameObject::Create("Root");
	GameObject* child = GameObject::Create("Child", root->GetTransform());
	GameObject* grandchild = GameObject::Create("Grandchild", child->GetTransform());
	auto* first = root->AddComponent<ShapeRenderer>();
	auto* second = child->AddComponent<ShapeRenderer>();
	auto* third = grandchild->AddComponent<ShapeRenderer>();
	const struct
	{
		bool update;
		int queues[3];
		int sortingOrders[3];
		// Without update each queue becomes 4000. With it, the distance from the root's 3000 is
		// mirrored: 3010 gives 4000 - 10 = 3990 and 2990 gives 4010. A positive sorting order is
		// added to the queue, so 5 gives 4005, while -2 adds nothing.
		int expected[3];
	} cases[] = {
	    {false, {3000, 3010, 2990}, {0, 0, 0}, {4000, 4000, 4000}},
	    {true, {3000, 3010, 2990}, {0, 0, 0}, {4000, 3990, 4010}},
	    {true, {3000, 3000, 3000}, {0, 5, -2}, {4000, 4005, 4000}},
	};
	ShapeRenderer* renderers[] = {first, second, third};
	for (const auto& c : cases)
	{
		// Both values are set again for each case, because the previous call changed the same
		// three renderers.
		for (int i = 0; i < 3; ++i)
		{
			renderers[i]->renderQueue = c.queues[i];
			renderers[i]->sortingOrder = c.sortingOrders[i];
		}
		Util::SetRenderInfo(root, 4000, c.update);
		for (int i = 0; i < 3; ++i)
		{
			EXPECT_EQ(renderers[i]->renderQueue, c.expected[i]) << "renderer " << i << " update " << c.update;
			// A positive order has moved into the queue and is left at 0; a negative one stays as
			// it was.
			EXPECT_EQ(renderers[i]->sortingOrder, std::min(c.sortingOrders[i], 0));
		}
	}
	Util::SetRenderInfo(nullptr, 1, true);
}

TEST_F(UtilReflectionTest, ScreenOffsetIsLevelWithTheMainCamera)
{
	GameObject* cameraObject = GameObject::Create("Camera");
	cameraObject->SetTag(Camera::kMainTag);
	cameraObject->AddComponent<Camera>();
	// From here to the target is (0, -10, 10), which without its height becomes the forward (0, 0,
	// 1).
	cameraObject->GetTransform()->SetPosition({0, 10, -5});
	GameObject* target = GameObject::Create("Target");
	target->GetTransform()->SetPosition({0, 0, 5});

	const Vector3 offset = Util::GetScreenOffset(target->GetTransform(), {1, 2, 3});
	// Forward is +z (the height difference is dropped), right is cross(forward, up) = -x.
	EXPECT_NEAR(offset.x, -1.0f, 1e-5f);
	EXPECT_NEAR(offset.y, 2.0f, 1e-5f);
	EXPECT_NEAR(offset.z, 3.0f, 1e-5f);

	// The difference is now (0, -7, 0). Its level part is zero, so the offsets 1 and 3 have no
	// axis to follow and just the height of 2 remains.
	target->GetTransform()->SetPosition({0, 3, -5});
	EXPECT_EQ(Util::GetScreenOffset(target->GetTransform(), {1, 2, 3}), (Vector3{0, 2, 0}))
	    << "straight below the camera there is no level forward";
	EXPECT_EQ(Util::GetScreenOffset(nullptr, {1, 2, 3}), Vector3::Zero());
}

TEST_F(UtilReflectionTest, SpawnDegreesAreTheFreeRunsAroundTheHero)
{
	GameObject* hero = GameObject::Create("Hero");
	// A missing hero gives nullopt here, but the position helper answers with the zero vector, the
	// same value it gives when no heading is free.
	EXPECT_EQ(Util::GetPossibleMobSpawnDegree(nullptr, 5, Physics2D::kAllLayers), std::nullopt);
	EXPECT_EQ(Util::GetRandomSpawnPosition(nullptr, 500, Physics2D::kAllLayers), Vector3::Zero());

	const auto open = Util::GetPossibleMobSpawnDegree(hero->GetTransform(), 5, Physics2D::kAllLayers);
	ASSERT_TRUE(open);
	// Each Vector2 is one free run in degrees, with x as its first heading and y as its last.
	EXPECT_EQ(*open, (std::vector<Vector2>{{1, 360}})) << "nothing around: one run closed at 360";

	// A wall on the ground's +x side: the rays of headings near 0 (the i near 90) are blocked.
	GameObject* wall = GameObject::Create("Wall");
	wall->GetTransform()->SetPosition({3, 0, 0});
	wall->AddComponent<BoxCollider2D>()->SetSize({1, 10});
	Frames(1);
	const auto runs = Util::GetPossibleMobSpawnDegree(hero->GetTransform(), 5, Physics2D::kAllLayers);
	ASSERT_TRUE(runs);
	ASSERT_EQ(runs->size(), 2u);
	// The blocked part around 90 splits the circle in two. The inner ends are only bounded, since
	// their exact degrees depend on the wall's size and distance.
	EXPECT_EQ((*runs)[0].x, 1.0f);
	EXPECT_GT((*runs)[0].y, 1.0f);
	EXPECT_LT((*runs)[0].y, 90.0f);
	EXPECT_GT((*runs)[1].x, 90.0f);
	EXPECT_EQ((*runs)[1].y, 360.0f);
	EXPECT_EQ(*Util::GetPossibleMobSpawnDegree(hero->GetTransform(), 5, 0), (std::vector<Vector2>{{1, 360}}))
	    << "only the layers of the mask block";

	// The heading is random, so many draws check that distance and height hold whichever one comes
	// up. The hero stands at the origin, so the magnitude is the distance from it: 200 / 100 = 2.
	for (int i = 0; i < 50; ++i)
	{
		const Vector3 spawn = Util::GetRandomSpawnPosition(hero->GetTransform(), 200, Physics2D::kAllLayers);
		EXPECT_NEAR(spawn.Magnitude(), 2.0f, 1e-4f) << "radius in hundredths";
		EXPECT_NEAR(spawn.y, 0.0f, 1e-6f);
	}

	// The other three sides of a box around the hero (a collider holding the ray's start is not hit).
	const std::pair<Vector3, Vector2> walls[] = {{{-3, 0, 0}, {1, 10}}, {{0, 3, 0}, {10, 1}}, {{0, -3, 0}, {10, 1}}};
	for (const auto& [at, size] : walls)
	{
		GameObject* more = GameObject::Create("Wall");
		more->GetTransform()->SetPosition(at);
		more->AddComponent<BoxCollider2D>()->SetSize(size);
	}
	Frames(1);
	EXPECT_EQ(Util::GetRandomSpawnPosition(hero->GetTransform(), 500, Physics2D::kAllLayers), Vector3::Zero())
	    << "every ray blocked";
}

TEST_F(UtilReflectionTest, ColliderRadiusFollowsTheShapeAndTheWorldScale)
{
	GameObject* object = GameObject::Create("Body");
	object->GetTransform()->SetLocalScale({2, 1, 1});
	EXPECT_EQ(Korvo::Vector3Extensions::Radius(nullptr), 0.0f);
	auto* circle = object->AddComponent<CircleCollider2D>();
	circle->SetRadius(0.5f);
	// The radius of 0.5 is doubled by the x scale of 2.
	EXPECT_FLOAT_EQ(Korvo::Vector3Extensions::Radius(circle), 1.0f);

	GameObject* boxObject = GameObject::Create("Box");
	auto* box = boxObject->AddComponent<BoxCollider2D>();
	box->SetSize({4, 2});
	const Bounds bounds = box->GetBounds();
	// The result is half of the larger of the x and z extents, not the extent itself, and the y
	// extent plays no part.
	EXPECT_FLOAT_EQ(Korvo::Vector3Extensions::Radius(box), std::max(bounds.extents.x, bounds.extents.z) * 0.5f);
}
