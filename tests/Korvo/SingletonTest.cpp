/*
 * Exercises the singleton bases, which differ in who makes the instance and how long it lasts:
 * found in the scene, created on demand, kept across scene loads, loaded from a settings asset,
 * shared by pointer, or registered by its own construction. Each small type passes itself to its
 * base as template argument and so has an instance of its own. Scene tests start in scene "One"
 * and load "Two" to see what survives. Registrations are static, so the plain kinds have to be
 * cleared or destroyed by the test itself.
 */
#include <string>

#include "Korvo/Singletons/MonoSingleton.h"
#include "Korvo/Singletons/MonoSingletonDontDestory.h"
#include "Korvo/Singletons/MonoSingletonWithCreate.h"
#include "Korvo/Singletons/MonoSingletonWithCreateDontDestory.h"
#include "Korvo/Singletons/ScriptableObjectSingleton.h"
#include "Korvo/Singletons/Singleton.h"
#include "Korvo/Singletons/SingletonDontCreate.h"
#include "engine/EngineFixture.h"
#include "engine/SceneManager.h"
#include "engine/TempFolder.h"

using namespace Engine;

namespace KorvoTest
{
class Manager : public Korvo::MonoSingleton<Manager>
{
};
class Keeper : public Korvo::MonoSingletonDontDestory<Keeper>
{
};
class Maker : public Korvo::MonoSingletonWithCreate<Maker>
{
};
class Service : public Korvo::MonoSingletonWithCreateDontDestory<Service>
{
};

class Config : public Korvo::ScriptableObjectSingleton<Config>
{
public:
	int level = 0;
	// Counts setups over all objects of the type; being static it carries over between tests and
	// is reset before use.
	static inline int created = 0;
	void OnCreated() override { ++created; }
};

class Registry : public Korvo::Singleton<Registry>
{
public:
	int value = 0;
};

// Without a default constructor no base could make one: an instance exists when the caller
// constructs it, and Instance returns nullptr until then.
class Only : public Korvo::SingletonDontCreate<Only>
{
public:
	explicit Only(int id) : id(id) {}
	int id;
};
} // namespace KorvoTest

using namespace KorvoTest;

namespace
{
class SingletonTest : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		// Both scenes are empty. Objects made by a test belong to "One" and go when "Two" is
		// loaded.
		SceneManager::Register("One", [] {});
		SceneManager::Register("Two", [] {});
		SceneManager::LoadSceneNow("One");
	}
};
} // namespace

TEST_F(SingletonTest, SceneKindFindsTheSceneComponentOrNothingAndFollowsSceneLoads)
{
	EXPECT_EQ(Manager::Instance(), nullptr);
	EXPECT_FALSE(Manager::IsValid());
	EXPECT_EQ(Runtime::Instance().ObjectCount(), 0u) << "nothing is made";

	GameObject* holder = GameObject::Create("managers");
	// Switched off before the component is added, so the manager does not wake until the object is
	// activated below.
	holder->SetActive(false);
	auto* first = holder->AddComponent<Manager>();
	EXPECT_EQ(Manager::Instance(), nullptr) << "not awake, not active: not found";
	holder->SetActive(true);
	EXPECT_EQ(Manager::Instance(), first);

	// Registering the name again replaces the empty scene with one that has its own manager, so a
	// pointer kept from "One" would be caught here.
	SceneManager::Register("Two", [] { GameObject::Create("managers")->AddComponent<Manager>(); });
	SceneManager::LoadSceneNow("Two");
	ASSERT_NE(Manager::Instance(), nullptr);
	EXPECT_EQ(Manager::Instance()->GetGameObject()->GetScene()->GetName(), "Two");
}

TEST_F(SingletonTest, CreatingKindMakesOneNamedObjectAndIsValidNeverCreates)
{
	EXPECT_FALSE(Maker::IsValid());
	EXPECT_EQ(Runtime::Instance().ObjectCount(), 0u);
	Maker* made = Maker::Instance();
	ASSERT_NE(made, nullptr);
	EXPECT_EQ(made->GetName(), "Singleton of KorvoTest.Maker");
	EXPECT_EQ(Maker::Instance(), made);
	EXPECT_TRUE(Maker::IsValid());
	EXPECT_EQ(Runtime::Instance().ObjectCount(), 1u);

	SceneManager::LoadSceneNow("Two");
	EXPECT_FALSE(Maker::IsValid()) << "it went with its scene";
	EXPECT_NE(Maker::Instance(), nullptr);
}

TEST_F(SingletonTest, KeptKindRegistersTheFirstToWakeAndSurvivesLoads)
{
	Service* service = Service::Instance();
	EXPECT_EQ(service->GetName(), "Singleton of KorvoTest.Service");
	auto* first = GameObject::Create("first")->AddComponent<Keeper>();
	// A Ref turns false when its object is destroyed, which a raw pointer could not show after the
	// load.
	Ref<Keeper> second(GameObject::Create("second")->AddComponent<Keeper>());
	EXPECT_EQ(Keeper::Instance(), first);

	SceneManager::LoadSceneNow("Two");
	EXPECT_EQ(Keeper::Instance(), first) << "kept across the load";
	EXPECT_EQ(Service::Instance(), service);
	EXPECT_FALSE(second) << "the unregistered one went with its scene";

	// Destruction takes effect in the next frame. The going component may clear the registration
	// only if it is the registered one; otherwise first would be lost while still alive.
	auto* duplicate = GameObject::Create("duplicate")->AddComponent<Keeper>();
	GameObject::Destroy(duplicate->GetGameObject());
	Frames(1);
	EXPECT_EQ(Keeper::Instance(), first) << "a duplicate going does not unregister the live one";
	GameObject::Destroy(first->GetGameObject());
	Frames(1);
	EXPECT_EQ(Keeper::Instance(), nullptr);

	Application::Instance().Shutdown();
	EXPECT_FALSE(Service::IsValid()) << "quit clears the registration";
}

TEST_F(SingletonTest, SettingsAssetKindLoadsByItsSimpleNameAndSetsUpOnce)
{
	TypeRegistry::Instance().Register<Config>().Field("level", &Config::level);
	TempFolder folder;
	Resources::SetRoot(folder.Path());
	// Config::Instance must run OnCreated once per loaded asset, and IsValid must not run it at
	// all.
	Config::created = 0;
	EXPECT_EQ(Config::Instance(), nullptr);
	EXPECT_FALSE(Config::IsValid());
	EXPECT_EQ(Config::created, 0);

	// The earlier failed lookup must not be remembered: the file is found although the root has
	// not changed.
	folder.Write("Config.json", R"({"type": "KorvoTest.Config", "fields": {"level": 4}})");
	EXPECT_TRUE(Config::IsValid());
	EXPECT_EQ(Config::created, 0) << "IsValid sets nothing up";
	ASSERT_NE(Config::Instance(), nullptr);
	EXPECT_EQ(Config::Instance()->level, 4);
	Config::Instance();
	EXPECT_EQ(Config::created, 1);
	// The temporary folder goes when this body ends, so the root is moved off it first.
	Resources::SetRoot(KORVO_SOURCE_DIR "/Resources");
}

TEST(PlainSingletonTest, ClearMakesTheNextInstanceNewWhileHoldersKeepTheirs)
{
	std::shared_ptr<Registry> held = Registry::Instance();
	held->value = 5;
	EXPECT_EQ(Registry::Instance(), held);
	// Clear gives up the class's own reference; held still shares ownership, so the object and its
	// 5 remain.
	held->Clear();
	EXPECT_FALSE(Registry::IsValid());
	EXPECT_EQ(held->value, 5) << "a holder's object lives on";
	EXPECT_NE(Registry::Instance(), held);
	EXPECT_EQ(Registry::Instance()->value, 0);
	Registry::Instance()->Clear();

	EXPECT_EQ(Only::Instance(), nullptr);
	{
		// The first object registers and the second leaves it in place. At the end of the block
		// second is destroyed first, and then first takes its own registration away.
		Only first(1);
		Only second(2);
		EXPECT_EQ(Only::Instance()->id, 1);
	}
	EXPECT_EQ(Only::Instance(), nullptr) << "a destroyed object is not left registered";
	Only third(3);
	EXPECT_EQ(Only::Instance(), &third);
	third.Clear();
	EXPECT_FALSE(Only::IsValid());
}
