/*
 * Runs the "Game" scene offscreen with scripted input and checks what its input manager hands on.
 * Set-up loads the scene, initialises the game and points the manager's InputAction at a list of
 * calls. A test then installs a script, runs some frames and reads that list. The last test also
 * reloads the scene to show that the first touch is kept in the preferences.
 */
#include <memory>
#include <vector>

#include "FlowFixture.h"
#include "engine/Application.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Platform.h"
#include "game/combat/scene/CameraManager.h"
#include "game/combat/scene/InputManager.h"
#include "game/flow/app/Game.h"
#include "game/flow/app/GameScene.h"
#include "game/flow/app/GameScenes.h"
#include "game/flow/save/PersistentData.h"

using namespace Engine;

namespace
{
/// The "Game" scene on an offscreen display of a phone's proportions, steered by a script.
class GameInputTest : public OffscreenFlowTest
{
protected:
	struct Call
	{
		bool input;
		Vector2 direction;
	};

	void SetUp() override
	{
		OffscreenFlowTest::SetUp();
		ASSERT_TRUE(SceneManager::LoadSceneNow("Game"));
		Game::Instance()->Init();
		input = InputManager::Instance();
		ASSERT_NE(input, nullptr);
		input->InputAction = [this](bool joystick, Vector2 direction) { calls.push_back({joystick, direction}); };
	}
	void TearDown() override { OffscreenFlowTest::TearDown(); }

	// Each call installs a new, empty script as the input source, so keys and steering from an
	// earlier script no longer count.
	ScriptedInput& Script()
	{
		auto script = std::make_shared<ScriptedInput>();
		Input::Instance().SetSource(script);
		return *script;
	}
	// Clearing first means that calls holds just this batch, so its size can be compared with the
	// frame count.
	void Steps(int count)
	{
		calls.clear();
		Frames(count);
	}

	InputManager* input = nullptr;
	std::vector<Call> calls;
};
} // namespace

TEST_F(GameInputTest, TheSceneSetsInputAndCameraUp)
{
	EXPECT_TRUE(input->InputTransferEnabled);
	EXPECT_TRUE(input->joystick) << "the scene's floating joystick was found";
	const CameraManager* camera = CameraManager::Instance();
	ASSERT_TRUE(camera->cam);
	EXPECT_FLOAT_EQ(camera->cameraSize.y, 2.0f * GameScene::kOrthographicSize);
	// The width follows from the display's shape: 540 / 960 gives 0.5625 of the height.
	EXPECT_FLOAT_EQ(camera->cameraSize.x, 2.0f * GameScene::kOrthographicSize * 540.0f / 960.0f);
}

TEST_F(GameInputTest, KeysSteerWhileTheJoystickRestsAndTheJoystickWinsWhenHeld)
{
	Steps(3);
	ASSERT_EQ(calls.size(), 3u) << "called every frame, also with no direction";
	EXPECT_FALSE(calls.back().input);
	EXPECT_EQ(calls.back().direction, Vector2::Zero());

	Script().Hold({KeyCode::D, KeyCode::W}, 0.0, 1.0);
	Steps(5);
	EXPECT_FALSE(calls.back().input);
	EXPECT_EQ(calls.back().direction, Vector2(1.0f, 1.0f)) << "raw axes, not normalised";

	// Key and joystick are held over the same time and point different ways, so the direction
	// shows which one was taken.
	Script().Hold({KeyCode::A}, 0.0, 1.0).Steer({0.0f, -1.0f}, 0.0, 1.0);
	Steps(10);
	EXPECT_TRUE(calls.back().input) << "the held joystick goes before the keys";
	EXPECT_NEAR(calls.back().direction.x, 0.0f, 1e-3f);
	EXPECT_NEAR(calls.back().direction.y, -1.0f, 1e-3f);

	input->InputTransferEnabled = false;
	Steps(3);
	EXPECT_TRUE(calls.empty()) << "no calls while transfer is off";
}

TEST_F(GameInputTest, TheFirstTouchOfADeviceIsReportedOnce)
{
	Recorder& recorder = Record();
	EXPECT_FALSE(input->FirstTouchDone);
	// The first steer ends at 0.3 and the second begins at 0.6, so the joystick is let go and
	// taken again: two touches, one event.
	Script().Steer({1.0f, 0.0f}, 0.0, 0.3).Steer({-1.0f, 0.0f}, 0.6, 0.3);
	Steps(80);
	EXPECT_EQ(recorder.Count("FIRST_USER_INTERACTION"), 1);
	EXPECT_TRUE(input->FirstTouchDone);
	EXPECT_TRUE(PersistentData::FIRST_TOUCH_DONE());

	// The next run on this device starts with the touch on record.
	Game::Instance()->Release();
	ASSERT_TRUE(SceneManager::LoadSceneNow("Game"));
	Game::Instance()->Init();
	// The reload replaced the scene, so the manager has to be fetched again before it is read.
	input = InputManager::Instance();
	EXPECT_TRUE(input->FirstTouchDone);
	Script().Steer({1.0f, 0.0f}, 0.0, 0.3);
	Steps(30);
	EXPECT_EQ(recorder.Count("FIRST_USER_INTERACTION"), 1);
}
