/*
 * Loads settings objects from JSON files and checks the type registry that the loading relies on.
 * A type is registered under a name with its fields; Resources then finds a file by name below its
 * root, creates the object and fills the fields given. Loaded assets are kept, so asking again
 * gives the same object until it is unloaded. The root and the registry are shared state: the
 * fixture sets the root back after each test, while registered types stay.
 */
#include "EngineFixture.h"
#include "TempFolder.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TypeRegistry.h"

using namespace Engine;

namespace AssetTypes
{
class Tuning : public ScriptableObject
{
public:
	float knockback = 1.0f;
	int ticks = 0;
	std::vector<std::string> names;
	static void Register()
	{
		TypeRegistry::Instance()
		    .Register<Tuning>("Test.Tuning")
		    .Field("knockback", &Tuning::knockback)
		    .Field("ticks", &Tuning::ticks)
		    .Field("names", &Tuning::names);
	}
};

class Palette : public ScriptableObject
{
public:
	static void Register() { TypeRegistry::Instance().Register<Palette>("Test.Palette"); }
};
} // namespace AssetTypes

using namespace AssetTypes;

namespace
{
class SettingsAssetTest : public EngineTest
{
protected:
	// This runs before every test, so the types are registered repeatedly; that works because
	// registering a type again returns its existing entry.
	void SetUp() override
	{
		EngineTest::SetUp();
		Tuning::Register();
		Palette::Register();
		Resources::SetRoot(folder.Path());
	}
	// Without this, later tests would go on looking for their assets in this test's folder.
	void TearDown() override { Resources::SetRoot(KORVO_SOURCE_DIR "/Resources"); }
	TempFolder folder;
};
} // namespace

TEST_F(SettingsAssetTest, LoadsOnceByNameAndKeepsTheObject)
{
	folder.Write("Tuning.json", R"({"type": "Test.Tuning", "fields": {"knockback": 2.5, "names": ["a", "b"]}})");
	Tuning* tuning = Resources::Load<Tuning>("Tuning");
	ASSERT_NE(tuning, nullptr);
	EXPECT_EQ(tuning->GetName(), "Tuning");
	EXPECT_FLOAT_EQ(tuning->knockback, 2.5f);
	EXPECT_EQ(tuning->ticks, 0) << "a field left out keeps its default";
	EXPECT_EQ(tuning->names, (std::vector<std::string>{"a", "b"}));
	EXPECT_EQ(Resources::Load<Tuning>("Tuning"), tuning);

	// The raw pointer cannot tell that its object is gone and must not be used after the unload; a
	// Ref reads null instead.
	Ref<Tuning> handle(tuning);
	Resources::UnloadAsset("Tuning");
	EXPECT_FALSE(handle) << "an unloaded asset reads null";
	EXPECT_NE(Resources::Load<Tuning>("Tuning"), nullptr);
}

TEST_F(SettingsAssetTest, TheTypeMayBeLeftOutButAnotherTypeGivesNull)
{
	folder.Write("Plain.json", R"({"fields": {"ticks": 3}})");
	// With no type in the file, the type asked for decides what is created.
	ASSERT_NE(Resources::Load<Tuning>("Plain"), nullptr);
	EXPECT_EQ(Resources::Load<Tuning>("Plain")->ticks, 3);

	folder.Write("Colours.json", R"({"type": "Test.Palette"})");
	// The order matters: the palette is loaded first, so the next call meets an asset already held
	// under that name with another type.
	ASSERT_NE(Resources::Load<Palette>("Colours"), nullptr);
	EXPECT_EQ(Resources::Load<Tuning>("Colours"), nullptr) << "loaded as a palette, it is not a tuning";
	EXPECT_EQ(Resources::Load<Tuning>("Missing"), nullptr);

	struct Unregistered : ScriptableObject
	{
	};
	LogCapture log;
	EXPECT_EQ(Resources::Load<Unregistered>("Plain"), nullptr);
	EXPECT_TRUE(log.Contains("not registered")) << log.Text();
}

TEST_F(SettingsAssetTest, MalformedAssetsAreLoggedWithFileAndField)
{
	struct Case
	{
		const char* name;
		const char* json;
		const char* mention;
	};
	// The misspelt "knockbak" and "feilds" are the input under test and must stay as they are.
	// BadType names a type that is not registered, WrongType one that is registered but is not a
	// Tuning.
	const Case cases[] = {
	    {"BadValue", R"({"fields": {"knockback": "far"}})", "field 'knockback': expected a number"},
	    {"BadField", R"({"fields": {"knockbak": 1}})", "field 'knockbak'"},
	    {"BadType", R"({"type": "Test.Nothing"})", "Test.Nothing"},
	    {"WrongType", R"({"type": "Test.Palette"})", "not a Test.Tuning"},
	    {"BadMember", R"({"feilds": {}})", "'feilds'"},
	    {"BadJson", R"({"fields": )", "not valid JSON"},
	};
	for (const Case& c : cases)
	{
		folder.Write(std::string(c.name) + ".json", c.json);
		// A new capture for each case keeps a message from an earlier case from satisfying this
		// one.
		LogCapture log;
		EXPECT_EQ(Resources::Load<Tuning>(c.name), nullptr);
		EXPECT_TRUE(log.Contains(std::string(c.name) + ".json")) << log.Text();
		EXPECT_TRUE(log.Contains(c.mention)) << log.Text();
	}
}

namespace Outer::Inner
{
// Sits in nested namespaces so that its name has two separators to convert; GlobalNamed below has
// none.
struct Named
{
};
} // namespace Outer::Inner
struct GlobalNamed
{
};

TEST(TypeRegistryTest, NamesWriteNamespacesWithPointsAndClashesAreRefused)
{
	EXPECT_EQ(TypeName<Outer::Inner::Named>(), "Outer.Inner.Named");
	EXPECT_EQ(TypeName<GlobalNamed>(), "GlobalNamed");
	EXPECT_EQ(TypeName<Transform>(), "Engine.Transform");
	EXPECT_EQ(SimpleTypeName("Korvo.KorvoContext"), "KorvoContext");

	TypeRegistry& registry = TypeRegistry::Instance();
	const TypeInfo& named = registry.Register<Outer::Inner::Named>().Info();
	EXPECT_EQ(&registry.Register<Outer::Inner::Named>().Info(), &named) << "registering again gives the same entry";
	EXPECT_EQ(registry.Find("Outer.Inner.Named"), &named);
	LogCapture log;
	// The name already belongs to another type. The clash is logged, the first owner keeps the
	// entry, and GlobalNamed is left with no entry at all, not even under its own name.
	registry.Register<GlobalNamed>("Outer.Inner.Named");
	EXPECT_TRUE(log.Contains("Outer.Inner.Named"));
	EXPECT_EQ(registry.Find("Outer.Inner.Named"), &named);
	EXPECT_EQ(registry.Of<GlobalNamed>(), nullptr);

	// IsA goes one way, from the derived type to its base.
	EXPECT_TRUE(registry.Of<Transform>()->IsA(*registry.Of<Component>()));
	EXPECT_FALSE(registry.Of<Component>()->IsA(*registry.Of<Transform>()));
}
