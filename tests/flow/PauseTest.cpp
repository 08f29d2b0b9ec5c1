/*
 * Runs the game in a real window and checks which clocks stop while that window is in the
 * background. The fixture starts the platform, pushes SDL window events and steps single frames,
 * so a test decides in which frame the application hears an event. Game time, screen time and the
 * hero must stand still while real time goes on, and a long enough break must open a new session.
 * The order is to push an event, step to let the application act on it, and only then compare with
 * values noted before.
 */
#include <SDL.h>

#include "FlowFixture.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/combat/units/HeroActor.h"
#include "game/flow/app/App.h"
#include "game/flow/app/Game.h"
#include "game/flow/app/GameScenes.h"
#include "game/flow/app/Lobby.h"
#include "game/flow/run/GameSystem.h"
#include "game/flow/save/PersistentData.h"

namespace
{
/// The game in a window of the dummy video driver, which needs no display server; the window's
/// events are pushed as the desktop would send them.
class PauseTest : public FlowTest
{
protected:
	void SetUp() override
	{
		FlowTest::SetUp();
		Engine::PlatformOptions options;
		options.display = {Engine::DisplayMode::Window, 270, 480, "Korvo pause test"};
		options.audio = Engine::AudioMode::Recording;
		// Skipping here leaves SetUp before the scenes are registered. GoogleTest then passes over
		// the test body but still calls TearDown, so Platform::Stop also runs after a Start that
		// did not succeed.
		if (!Engine::Platform::Start(options))
			GTEST_SKIP() << "no window can be opened here";
		GameScenes::Register();
	}
	void TearDown() override
	{
		FlowTest::TearDown();
		Engine::Platform::Stop();
	}

	static void PushWindowEvent(Uint8 windowEvent)
	{
		SDL_Event event{};
		event.type = SDL_WINDOWEVENT;
		event.window.event = windowEvent;
		SDL_PushEvent(&event);
	}

	/// Boots the game and plays until its first room runs.
	static bool RunIntoRoom()
	{
		if (!Engine::SceneManager::LoadSceneNow(GameScenes::kFirstScene))
			return false;
		// Gives the game at most 600 frames to reach a room and returns at the first frame that
		// has both a room and a player. The instance is fetched only when IsValid says there is
		// one, as early frames may have none.
		for (int frame = 0; frame < 600; ++frame)
		{
			Frames(1);
			const GameSystem* system = GameSystem::IsValid() ? GameSystem::Instance() : nullptr;
			if (system && system->CurrentRoom() && system->Player())
				return true;
		}
		return false;
	}

	// Passes on RunFrame's result: the tests expect false when the application is in the
	// background and stepped nothing, and true when a frame ran.
	static bool Step() { return Engine::Application::Instance().RunFrame(Engine::Application::kHeadlessFrameTime); }
};
} // namespace

TEST_F(PauseTest, TheApplicationSetsTheDeviceUpWhenItWakes)
{
	ASSERT_TRUE(Engine::SceneManager::LoadSceneNow(GameScenes::kFirstScene));
	EXPECT_FALSE(Engine::Application::Instance().RunInBackground());
	EXPECT_EQ(Engine::Application::Instance().TargetFrameRate(), 60);
	EXPECT_FALSE(Engine::Input::MultiTouchEnabled());
	EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::Screen::kNeverSleep);
}

TEST_F(PauseTest, AWindowInTheBackgroundStopsTheRunAndItsScreenTimeButNotItsRealTime)
{
	ASSERT_TRUE(RunIntoRoom());
	Frames(120);
	ASSERT_EQ(PersistentData::SESSION_COUNT(), 1);
	HeroActor* hero = GameSystem::Instance()->Player();
	const int hp = hero->CurrentHp();
	const Engine::Vector3 where = hero->GetPosition();
	const double gameTime = Engine::Time::GameTime();
	const float screenTime = Game::ScreentimeSinceGameLoad();
	const float realTime = Game::RealtimeSinceGameLoad();
	const float appScreenTime = App::ScreentimeSinceAppStartup();

	// The event is only queued here; the next Step handles it, and that same call must already
	// return false.
	PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
	EXPECT_FALSE(Step());
	EXPECT_TRUE(Engine::Application::Instance().IsPaused());
	// Real time passes in the background; no frame is stepped meanwhile.
	for (int i = 0; i < 3; ++i)
	{
		Engine::Time::AddBackgroundTime(90.0);
		EXPECT_FALSE(Step());
	}
	// Compared exactly, since even one stepped frame would move the game time.
	EXPECT_EQ(Engine::Time::GameTime(), gameTime);
	EXPECT_EQ(hero->CurrentHp(), hp) << "nothing hits the hero while the game is away";
	EXPECT_EQ(hero->GetPosition(), where);
	EXPECT_FLOAT_EQ(Game::ScreentimeSinceGameLoad(), screenTime);
	EXPECT_FLOAT_EQ(App::ScreentimeSinceAppStartup(), appScreenTime);
	// Three breaks of 90 seconds make the 270 that real time must have gained.
	EXPECT_NEAR(Game::RealtimeSinceGameLoad(), realTime + 270.0f, 0.01f);

	Engine::LogCapture log;
	PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
	EXPECT_TRUE(Step());
	EXPECT_FALSE(Engine::Application::Instance().IsPaused());
	EXPECT_GT(Engine::Time::GameTime(), gameTime) << "the run goes on";
	// The tolerance leaves room for the one frame just stepped, but not for the 270 seconds spent
	// away.
	EXPECT_NEAR(Game::ScreentimeSinceGameLoad(), screenTime, 0.1f);
	EXPECT_EQ(PersistentData::SESSION_COUNT(), 1) << "a break within the session time-out";

	// Minimised for longer than the session time-out: a new session when it is back.
	PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
	EXPECT_FALSE(Step());
	// The earlier break of 270 seconds kept session 1 and this one of 400 must open session 2, so
	// the time-out is expected between the two.
	Engine::Time::AddBackgroundTime(400.0);
	PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
	EXPECT_TRUE(Step());
	EXPECT_EQ(PersistentData::SESSION_COUNT(), 2);
	EXPECT_TRUE(log.Contains("<b>ChangeSession :</b> 2"));
}

TEST_F(PauseTest, TheLobbyClockHearsThePauseAsTheOtherClocksDo)
{
	Engine::LogCapture log;
	Lobby* lobby = Lobby::Instance();
	ASSERT_NE(lobby, nullptr);
	EXPECT_TRUE(log.Contains("<b><color=#808080>[Scene]</color></b> Lobby"));
	Frames(2);
	const float screenTime = Lobby::ScreentimeSinceLobbyLoad();
	// Enters the background by a direct call instead of a window event, with the 50 seconds away
	// given as the argument.
	Engine::Application::Instance().GoToBackground(50.0);
	Frames(1);
	EXPECT_NEAR(Lobby::ScreentimeSinceLobbyLoad(), screenTime, 0.1f);
	// Both clocks are read after the same frame, so its own length cancels out and exactly the 50
	// seconds remain.
	EXPECT_NEAR(Lobby::RealtimeSinceLobbyLoad(), Lobby::ScreentimeSinceLobbyLoad() + 50.0f, 0.01f);
	EXPECT_FLOAT_EQ(lobby->realtimeSinceLobbyLoad, Lobby::RealtimeSinceLobbyLoad());
}
