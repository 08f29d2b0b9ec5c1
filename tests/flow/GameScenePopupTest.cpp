/*
 * Opens a small popup over the "Game" scene and closes it with a scripted click while the game is
 * paused. The popup's template is registered under a prefab path, and the popup manager builds it
 * from there under its canvas. Opening pauses the game, the button asks the manager to close the
 * popup, and its release lets time run again. The template must be registered before the popup is
 * opened.
 */
#include <memory>

#include "FlowFixture.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/flow/app/Game.h"
#include "game/flow/app/GameScenes.h"
#include "game/flow/ui/UIPopupManager.h"

namespace
{
/// A popup made as the game's are: a full-screen panel with one button that closes it.
class ConfirmPopup : public BaseUIPopup
{
public:
	Engine::Button* button = nullptr;

	static void RegisterTemplate()
	{
		Engine::Templates::RegisterBuilder(
		    "Prefab/UI/ConfirmPopup",
		    [](Engine::Transform* parent)
		    {
			    Engine::GameObject* root =
			        Engine::GameObject::CreateWith<Engine::RectTransform>("ConfirmPopup", parent);
			    Stretch(root);
			    root->AddComponent<Engine::Image>();
			    auto* popup = root->AddComponent<ConfirmPopup>();
			    Engine::GameObject* ok =
			        Engine::GameObject::CreateWith<Engine::RectTransform>("Confirm", root->GetTransform());
			    ok->AddComponent<Engine::Image>();
			    // Initialize adds its listener through this pointer, so the builder has to set it
			    // before the popup is initialised.
			    popup->button = ok->AddComponent<Engine::Button>();
			    return root;
		    });
	}
	void Initialize() override
	{
		PauseGame();
		// The listener captures nothing and closes the popup by type through the manager, which
		// leads to Release.
		button->onClick.AddListener([] { UIPopupManager::Instance()->ClosePopup<ConfirmPopup>(); });
	}
	// Pairs with the PauseGame in Initialize; without it the time scale would stay at 0 after
	// closing.
	void Release() override { ResumeGame(); }

private:
	static void Stretch(Engine::GameObject* object)
	{
		auto* rect = static_cast<Engine::RectTransform*>(object->GetTransform());
		// Anchors on the parent's opposite corners with a size delta of zero make the panel
		// exactly as large as its parent.
		rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
		rect->SetSizeDelta({0.0f, 0.0f});
	}
};

/// The "Game" scene on an offscreen display of 1080 x 1920, worked by a script.
class GameScenePopupTest : public FlowTest
{
protected:
	void SetUp() override
	{
		FlowTest::SetUp();
		ASSERT_TRUE(StartOffscreenPlatform(1080, 1920));
		ConfirmPopup::RegisterTemplate();
		GameScenes::Register();
		ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
		Game::Instance()->Init();
	}
	void TearDown() override
	{
		// The application shuts down while the platform is still running; the platform stops last.
		FlowTest::TearDown();
		Engine::Platform::Stop();
	}
};

TEST_F(GameScenePopupTest, APopupOpensOverThePopupCanvasAndItsButtonClosesItWhileTheGameIsPaused)
{
	UIPopupManager* manager = UIPopupManager::Instance();
	ASSERT_NE(manager, nullptr);
	EXPECT_EQ(manager->GetTransform()->GetParent(), GameHierachy::CanvasPopup());

	Engine::Ref<ConfirmPopup> popup = manager->OpenPopup<ConfirmPopup>();
	ASSERT_TRUE(popup);
	popup->Focus();
	EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
	Frames(2);
	const auto size = static_cast<Engine::RectTransform*>(popup->GetTransform())->GetSize();
	EXPECT_EQ(size, static_cast<Engine::RectTransform*>(manager->GetTransform())->GetSize()) << "covers the canvas";

	auto script = std::make_shared<Engine::ScriptedInput>();
	Engine::Input::Instance().SetSource(script);
	// The centre of the 1080 x 1920 display, where the button lies.
	script->Click({540.0f, 960.0f}, 0.0);
	Frames(4);
	EXPECT_FALSE(popup) << "clicked while the time scale is 0, closed and destroyed";
	EXPECT_EQ(manager->Current(), nullptr);
	EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}
} // namespace
