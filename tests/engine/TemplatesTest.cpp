/*
 * Checks that Templates turns JSON documents and registered builder functions into live object
 * trees. A few small types are registered with TypeRegistry so that the "type" and "fields"
 * entries of the JSON can name them. Tests write documents into a temporary folder which the
 * fixture has made the Resources root, ask Templates for a path without its .json ending, and look
 * at the resulting objects or at the log. Types have to be registered before a document naming
 * them is loaded. A file changed after its first load is seen again once the cache is cleared.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TempFolder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/TypeRegistry.h"

using namespace Engine;

namespace TemplateTypes
{
// A plain value, not a component. It is registered all the same, because the list in Mover::spawns
// is read from JSON objects whose keys are these field names. A key left out keeps the default
// here, so the "Rat" entry ends with preload 0.
struct Spawn
{
	std::string name;
	int preload = 0;
};

/// Records what its fields held when it woke, to show fields are set before Awake.
class Mover : public Component
{
public:
	float speed = 0.0f;
	int hits = 0;
	bool flying = false;
	std::string label;
	Vector3 offset;
	Color tint;
	std::vector<Spawn> spawns;
	Ref<GameObject> target;
	Ref<Transform> anchor;
	std::vector<Ref<GameObject>> waypoints;
	// The start value tells two failures apart: it stays -1 if Awake never ran, and becomes 0, the
	// default of speed, if Awake ran before the fields were set.
	float speedAtAwake = -1.0f;
	bool targetAtAwake = false;

	// The strings are the keys a document must use. speedAtAwake and targetAtAwake are left
	// unregistered, since they are results which the test reads and not input.
	static void Register()
	{
		TypeRegistry::Instance()
		    .Register<Spawn>("Test.Spawn")
		    .Field("name", &Spawn::name)
		    .Field("preload", &Spawn::preload);
		TypeRegistry::Instance()
		    .Register<Mover>("Test.Mover")
		    .Field("speed", &Mover::speed)
		    .Field("hits", &Mover::hits)
		    .Field("flying", &Mover::flying)
		    .Field("label", &Mover::label)
		    .Field("offset", &Mover::offset)
		    .Field("tint", &Mover::tint)
		    .Field("spawns", &Mover::spawns)
		    .Field("target", &Mover::target)
		    .Field("anchor", &Mover::anchor)
		    .Field("waypoints", &Mover::waypoints);
	}

protected:
	void Awake() override
	{
		speedAtAwake = speed;
		// True here means the reference was already resolved. In the Room document the target is a
		// grandchild, so the whole tree must exist before the root's components wake.
		targetAtAwake = static_cast<bool>(target);
	}
};

class Health : public Component
{
public:
	int amount = 0;
	// A reference to a component is written in JSON as the path of an object, and the Mover on
	// that object is taken. An object without a Mover makes the template fail.
	Ref<Mover> mover;
	bool woke = false;
	static void Register()
	{
		TypeRegistry::Instance()
		    .Register<Health>("Test.Health")
		    .Field("amount", &Health::amount)
		    .Field("mover", &Health::mover);
	}

protected:
	void Awake() override { woke = true; }
};

/// A transform type, as UI rect transforms will be.
class Slot : public Transform
{
public:
	float width = 0.0f;
	static void Register() { TypeRegistry::Instance().Register<Slot>("Test.Slot").Field("width", &Slot::width); }
};
} // namespace TemplateTypes

using namespace TemplateTypes;

namespace
{
// GoogleTest makes a new fixture object for each test, so each one starts with its own empty
// folder and files cannot leak from one test to the next.
class TemplatesTest : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		Mover::Register();
		Health::Register();
		Slot::Register();
		// From here on "Prefab/Room" means Prefab/Room.json inside the temporary folder.
		Resources::SetRoot(folder.Path());
	}
	void TearDown() override
	{
		// The folder member outlives TearDown, so the files still exist while the engine shuts
		// down. The root is then pointed back at the source tree before the folder is deleted with
		// the fixture.
		EngineTest::TearDown();
		Resources::SetRoot(KORVO_SOURCE_DIR "/Resources");
	}
	TempFolder folder;
};

// One document that uses most features at once. Reference paths start at the template's root,
// whichever object holds the component: "." on Head's Health means Room, which has the Mover, and
// not Head, which has none. "Body/Head" likewise names a grandchild of the root without naming the
// root itself.
constexpr const char* kRoom = R"({
	"name": "Room", "layer": 3, "tag": "Respawn",
	"transform": {"position": [1, 2], "rotation": 90, "scale": [2, 2, 1]},
	"components": [
		{"type": "Test.Mover", "fields": {
			"speed": 4.5, "hits": 3, "flying": true, "label": "fast", "offset": [1, 2, 3], "tint": "#FF000080",
			"spawns": [{"name": "Bat", "preload": 2}, {"name": "Rat"}],
			"target": "Body/Head", "anchor": "Body", "waypoints": [".", "Body", null]}},
		{"type": "Test.Health", "enabled": false, "fields": {"amount": 10, "mover": "."}}
	],
	"children": [
		{"name": "Body", "children": [{"name": "Head", "components": [{"type": "Test.Health", "fields": {"mover": "."}}]}]},
		{"name": "Asleep", "active": false, "components": [{"type": "Test.Health"}]},
		{"name": "Slot", "transform": {"type": "Test.Slot", "width": 7, "position": [0, 1]}}
	]
})";
} // namespace

TEST_F(TemplatesTest, CloneBuildsTheTreeWithFieldsSetBeforeWake)
{
	folder.Write("Prefab/Room.json", kRoom);
	GameObject* parent = GameObject::Create("parent");
	GameObject* room = Templates::Instantiate("Prefab/Room", parent->GetTransform());
	ASSERT_NE(room, nullptr);
	EXPECT_EQ(room->GetName(), "Room(Clone)");
	EXPECT_EQ(room->GetTransform()->GetParent(), parent->GetTransform());
	EXPECT_EQ(room->GetLayer(), 3);
	EXPECT_EQ(room->GetTag(), "Respawn");
	// The document gives two numbers, [1, 2], and z stays 0.
	EXPECT_EQ(room->GetTransform()->GetLocalPosition(), Vector3(1, 2, 0));
	EXPECT_NEAR(room->GetTransform()->GetLocalEulerAngles().z, 90.0f, 1e-3f);
	EXPECT_EQ(room->GetTransform()->GetLocalScale(), Vector3(2, 2, 1));

	auto* mover = room->GetComponent<Mover>();
	ASSERT_NE(mover, nullptr);
	EXPECT_FLOAT_EQ(mover->speedAtAwake, 4.5f) << "fields are set before Awake";
	EXPECT_TRUE(mover->targetAtAwake) << "references are set before Awake";
	EXPECT_EQ(mover->hits, 3);
	EXPECT_TRUE(mover->flying);
	EXPECT_EQ(mover->label, "fast");
	EXPECT_EQ(mover->offset, Vector3(1, 2, 3));
	// The last two hex digits of "#FF000080" are the alpha: 80 in hex is 128, out of 255.
	EXPECT_FLOAT_EQ(mover->tint.a, 128.0f / 255.0f);
	ASSERT_EQ(mover->spawns.size(), 2u);
	EXPECT_EQ(mover->spawns[0].name, "Bat");
	EXPECT_EQ(mover->spawns[0].preload, 2);
	EXPECT_EQ(mover->spawns[1].preload, 0);

	Transform* body = room->GetTransform()->Find("Body");
	Transform* head = room->GetTransform()->Find("Body/Head");
	ASSERT_TRUE(body && head);
	EXPECT_EQ(mover->target.Get(), head->GetGameObject());
	EXPECT_EQ(mover->anchor.Get(), body);
	ASSERT_EQ(mover->waypoints.size(), 3u);
	EXPECT_EQ(mover->waypoints[0].Get(), room);
	// A JSON null is kept as an empty reference in its place, which is why the list still has
	// three entries.
	EXPECT_EQ(mover->waypoints[2], nullptr);

	auto* rootHealth = room->GetComponent<Health>();
	EXPECT_FALSE(rootHealth->IsEnabled());
	EXPECT_TRUE(rootHealth->woke) << "a disabled component still wakes";
	EXPECT_EQ(rootHealth->mover.Get(), mover);
	EXPECT_EQ(head->GetGameObject()->GetComponent<Health>()->amount, 0);

	GameObject* asleep = room->GetTransform()->Find("Asleep")->GetGameObject();
	EXPECT_FALSE(asleep->IsActiveSelf());
	EXPECT_FALSE(asleep->GetComponent<Health>()->woke) << "an inactive child does not wake";

	// Find returns a plain Transform pointer, so the cast succeeds only if the object was created
	// with a Slot as its transform. Slot's own "width" is read from the same JSON object as
	// "position".
	auto* slot = dynamic_cast<Slot*>(room->GetTransform()->Find("Slot"));
	ASSERT_NE(slot, nullptr) << "the transform is of the template's transform type";
	EXPECT_FLOAT_EQ(slot->width, 7.0f);
	EXPECT_EQ(slot->GetLocalPosition(), Vector3(0, 1, 0));
}

TEST_F(TemplatesTest, ReferencesPointIntoEachCloneAndCachedTemplatesIgnoreLaterEdits)
{
	folder.Write("Prefab/Room.json", kRoom);
	GameObject* first = Templates::Instantiate("Prefab/Room");
	GameObject* second = Templates::Instantiate("Prefab/Room");
	ASSERT_TRUE(first && second);
	// Paths are resolved anew for each clone. Were the first result reused, the second Mover would
	// point at the first clone's Head.
	EXPECT_EQ(second->GetComponent<Mover>()->target.Get(), second->GetTransform()->Find("Body/Head")->GetGameObject());
	EXPECT_NE(first->GetComponent<Mover>()->target, second->GetComponent<Mover>()->target);

	// The file now says "Changed", but the parsed template is still cached, so the next clone is
	// called Room until ClearCache drops it.
	folder.Write("Prefab/Room.json", R"({"name": "Changed"})");
	EXPECT_EQ(Templates::Instantiate("Prefab/Room")->GetName(), "Room(Clone)") << "parsed once";
	Templates::ClearCache();
	EXPECT_EQ(Templates::Instantiate("Prefab/Room")->GetName(), "Changed(Clone)");
}

TEST_F(TemplatesTest, ABuilderUnderAPathClonesLikeAFile)
{
	// A file and a builder share this path. The clone being called Popup and not FromFile shows
	// that the builder wins.
	folder.Write("Prefab/UI/Popup.json", R"({"name": "FromFile"})");
	Templates::RegisterBuilder("Prefab/UI/Popup",
	                           [](Transform* parent)
	                           {
		                           GameObject* root = GameObject::Create("Popup", parent);
		                           root->AddComponent<Health>()->amount = 5;
		                           return root;
	                           });
	GameObject* parent = GameObject::Create("canvas");
	GameObject* popup = Templates::Instantiate("Prefab/UI/Popup", parent->GetTransform());
	ASSERT_NE(popup, nullptr);
	EXPECT_EQ(popup->GetName(), "Popup(Clone)");
	EXPECT_EQ(popup->GetTransform()->GetParent(), parent->GetTransform());
	EXPECT_EQ(popup->GetComponent<Health>()->amount, 5);
	EXPECT_TRUE(Templates::Exists("Prefab/UI/Popup"));
}

TEST_F(TemplatesTest, MissingTemplateGivesNullAndNamesThePath)
{
	// The capture has to exist before the call whose messages it should hold.
	LogCapture log;
	EXPECT_EQ(Templates::Instantiate("Prefab/Room/Nowhere"), nullptr);
	EXPECT_TRUE(log.Contains("Prefab/Room/Nowhere"));
	EXPECT_FALSE(Templates::Exists("Prefab/Room/Nowhere"));
	EXPECT_EQ(Runtime::Instance().ObjectCount(), 0u);
}

TEST_F(TemplatesTest, MalformedTemplatesAreRefusedWithTheFileAndTheFieldNamed)
{
	struct Case
	{
		const char* json;
		std::vector<const char*> mentions;
	};
	// Each case pairs a broken document with words the log must contain, so that an author can
	// find the mistake. For a nested one the message gives the whole way down: 'spawns', then [0],
	// then 'name'. Values are not bent to fit: 2.5 for an integer field is refused, not rounded.
	const Case cases[] = {
	    {R"({"name": "A", "components": [{"type": "Test.Nothing"}]})", {"components[0]", "Test.Nothing"}},
	    {R"({"components": [{"type": "Test.Mover", "fields": {"speed": "fast"}}]})",
	     {"'speed'", "a number", "\"fast\""}},
	    {R"({"components": [{"type": "Test.Mover", "fields": {"sped": 1}}]})", {"'sped'", "no such field"}},
	    {R"({"components": [{"type": "Test.Mover", "fields": {"hits": 2.5}}]})", {"'hits'", "an integer"}},
	    {R"({"components": [{"type": "Test.Mover", "fields": {"target": "Ghost"}}]})", {"'target'", "Ghost"}},
	    {R"({"children": [{"name": "B"}], "components": [{"type": "Test.Health", "fields": {"mover": "B"}}]})",
	     {"'mover'", "has no Test.Mover"}},
	    {R"({"components": [{"type": "Test.Mover", "fields": {"spawns": [{"name": 3}]}}]})",
	     {"'spawns'", "[0]", "'name'"}},
	    {R"({"name": "A", "children": [{"name": "B", "layer": 40}]})", {"'B'", "layer", "40"}},
	    {R"({"name": "A", "children": 5})", {"'children'", "list"}},
	    {R"({"name": "A", "colour": 5})", {"'colour'"}},
	    {R"({"transform": {"type": "Test.Mover"}})", {"transform", "Test.Mover"}},
	    {R"({"components": [{"type": "Test.Slot"}]})", {"Test.Slot", "transform"}},
	    {R"({"transform": {"scale": [1, "x"]}})", {"'scale'"}},
	    {R"([1, 2])", {"expected an object"}},
	    {R"({"name": "A", "components": [)", {"not valid JSON"}},
	};
	for (size_t i = 0; i < std::size(cases); ++i)
	{
		// Every case gets its own path, Prefab/Bad0, Prefab/Bad1 and so on, so the cache cannot
		// answer with an earlier document.
		const std::string path = "Prefab/Bad" + std::to_string(i);
		folder.Write(path + ".json", cases[i].json);
		// A new capture on each pass keeps the words of one case from satisfying the next.
		LogCapture log;
		EXPECT_EQ(Templates::Instantiate(path), nullptr) << cases[i].json;
		EXPECT_TRUE(log.Contains(path + ".json")) << "names the file: " << log.Text();
		for (const char* mention : cases[i].mentions)
			EXPECT_TRUE(log.Contains(mention)) << "case " << i << " should mention " << mention << ": " << log.Text();
	}
	EXPECT_EQ(Runtime::Instance().ObjectCount(), 0u) << "nothing is built from a bad template";
}

TEST_F(TemplatesTest, PreloadedTemplatesAreTheOnesLoadWouldMake)
{
	// Good, broken and absent templates are mixed, and Prefab/Room comes twice, so a repeated path
	// is covered too.
	const std::vector<std::string> paths = {"Prefab/Room",    "Prefab/BadField", "Prefab/BadJson", "Prefab/BadType",
	                                        "Prefab/Nowhere", "Prefab/Room",     "Prefab/Second"};
	const auto writeAll = [&]
	{
		folder.Write("Prefab/Room.json", kRoom);
		folder.Write("Prefab/BadField.json", R"({"components": [{"type": "Test.Mover", "fields": {"sped": 1}}]})");
		folder.Write("Prefab/BadJson.json", R"({"name": "A", "components": [)");
		folder.Write("Prefab/BadType.json", R"({"components": [{"type": "Test.Nothing"}]})");
		folder.Write("Prefab/Second.json", R"({"name": "Second"})");
	};
	// Returns which paths loaded together with the full log text. Comparing two results therefore
	// checks the messages and their order as well. The expected pattern is true for both Rooms and
	// Second, false for the other four.
	const auto loadAll = [&]
	{
		LogCapture log;
		std::vector<bool> loaded;
		for (const std::string& path : paths)
			loaded.push_back(Templates::Load(path) != nullptr);
		return std::make_pair(loaded, log.Text());
	};
	writeAll();
	const auto oneByOne = loadAll();
	// Without this the templates loaded one by one would still be cached, and Preload would have
	// nothing to prove.
	Templates::ClearCache();
	{
		LogCapture log;
		Templates::Preload(paths);
		EXPECT_EQ(log.Text(), "") << "what is wrong is told when the template is asked for";
	}
	// Rewritten between preload and use: a clone named Second shows that the preloaded content was
	// kept and the file was not read again.
	folder.Write("Prefab/Second.json", R"({"name": "Changed"})");
	EXPECT_EQ(loadAll(), oneByOne);
	EXPECT_EQ(Templates::Instantiate("Prefab/Second")->GetName(), "Second(Clone)") << "read at the preload";
	GameObject* room = Templates::Instantiate("Prefab/Room");
	ASSERT_NE(room, nullptr);
	EXPECT_EQ(room->GetComponent<Mover>()->target.Get(), room->GetTransform()->Find("Body/Head")->GetGameObject());
}

TEST_F(TemplatesTest, SceneDocumentsBuildRootsWithTheirOwnNamesAndCrossReferences)
{
	// In a scene document a path starts with the name of a root object, so "Player/Hand" crosses
	// from Systems to another root. Player comes later in the list, so references are resolved
	// after all roots exist.
	folder.Write("Scene/Level.json", R"({"objects": [
		{"name": "Systems", "components": [{"type": "Test.Mover", "fields": {"target": "Player/Hand"}}]},
		{"name": "Player", "children": [{"name": "Hand"}]}
	]})");
	Templates::RegisterScene("Level", "Scene/Level");
	ASSERT_TRUE(SceneManager::LoadSceneNow("Level"));
	// Scene roots keep the name as written, without the "(Clone)" ending that Instantiate adds.
	GameObject* systems = GameObject::Find("Systems");
	ASSERT_NE(systems, nullptr);
	EXPECT_EQ(systems->GetScene()->GetName(), "Level");
	EXPECT_EQ(systems->GetComponent<Mover>()->target.Get(), GameObject::Find("Hand"));
	LogCapture log;
	EXPECT_EQ(Templates::Instantiate("Scene/Level"), nullptr) << "a scene of two roots is not one template";
	EXPECT_TRUE(log.Contains("Scene/Level"));
}
