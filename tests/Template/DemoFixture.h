/*
 * Boots the demo scene for a test and gives helpers to press its buttons and let time pass.
 * Storage and preferences are pointed at the fixture's temporary folder before the scene loads, so
 * a run starts without earlier saves. Tear-down takes the engine down first and then releases the
 * user data, the event listeners and the preferences.
 */
#pragma once

#include <memory>
#include <string>

#include "Korvo/Events/EventMessageManager.h"
#include "Korvo/Template/Demo/DemoScene.h"
#include "Korvo/Template/UserData/ExampleUserDataManager.h"
#include "Korvo/UI/UIStateManager.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/TempFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Storage.h"
#include "engine/ui/Button.h"

/// The demo booted in its scene on an empty runtime, with its data in a folder of its own.
class DemoTest : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		ASSERT_TRUE(Engine::Storage::SetDataFolder(folder.Path()));
		ASSERT_TRUE(Engine::Preferences::Open(folder / "preferences.db"));
		Engine::Resources::SetRoot(KORVO_SOURCE_DIR "/Resources");
		Korvo::Demo::DemoScene::Register();
		ASSERT_TRUE(Engine::SceneManager::LoadSceneNow(Korvo::Demo::DemoScene::kScene));
		Frames(2);
	}
	void TearDown() override
	{
		EngineTest::TearDown();
		Korvo::UserData::ExampleUserDataManager::Release();
		Korvo::EventMessageManager::Instance()->Clear();
		Engine::Preferences::Close();
	}

	/// Clicks the button of that name, as the player would.
	static void Click(const std::string& name)
	{
		Engine::GameObject* object = Engine::Runtime::Instance().FindByName(name);
		// A failed assertion leaves this helper and not the calling test, which goes on.
		ASSERT_NE(object, nullptr) << name;
		auto* button = object->GetComponent<Engine::Button>();
		ASSERT_NE(button, nullptr) << name;
		button->onClick.Invoke();
	}
	// Counts 60 frames to a second, rounded to the nearest: 1.05 s is 63 frames.
	static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

	TempFolder folder;
};
