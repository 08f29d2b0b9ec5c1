/*
 * Drives a CameraManager frame by frame and checks where it puts the camera for a given hero
 * position, room and view size. Room sets the view and bounds and recalculates the boundary, then
 * CameraAt moves the hero, runs one frame and returns the camera's position. Tests that follow a
 * unit call SetTarget first, which itself moves the camera.
 */
#include "game/combat/scene/CameraManager.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "game/combat/units/UnitActor.h"

using namespace Engine;

namespace
{
class CameraManagerTest : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		GameObject* object = GameObject::Create("Main Camera");
		object->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
		camera = object->AddComponent<Camera>();
		// An orthographic size is half the height of the view, so 5 gives a view 10 units high.
		camera->orthographicSize = 5.0f;
		manager = GameObject::Create("CameraManager")->AddComponent<CameraManager>();
		manager->cam = camera;
		manager->offset = {3.0f, 3.0f, -10.0f};
		hero = GameObject::Create("Hero")->AddComponent<UnitActor>();
	}

	/// A view of 10 x 10 over a room with this centre and size.
	void Room(Vector3 center, Vector2 size)
	{
		manager->cameraSize = {10.0f, 10.0f};
		// Bounds take half sizes: a room of 20 x 30 is stored as 10 x 15. The boundary is computed
		// from cameraSize and bounds, so both are set before the call below.
		manager->bounds = {center, {size.x / 2.0f, size.y / 2.0f, 0.0f}};
		manager->CalculateCameraBoundary();
	}
	Vector3 CameraAt(Vector3 heroPosition)
	{
		hero->GetTransform()->SetPosition(heroPosition);
		Frames(1);
		return camera->GetTransform()->GetPosition();
	}

	Camera* camera = nullptr;
	CameraManager* manager = nullptr;
	UnitActor* hero = nullptr;
};
} // namespace

TEST_F(CameraManagerTest, TheViewSizeComesFromTheOrthographicSizeAndAspect)
{
	manager->CalculateAspectRatio();
	EXPECT_FLOAT_EQ(manager->cameraSize.y, 10.0f);
	EXPECT_FLOAT_EQ(manager->cameraSize.x, 10.0f * camera->Aspect());
}

TEST_F(CameraManagerTest, TheCameraStaysInsideTheRoom)
{
	// Without smoothing the offset plays no part in following: a hero at (2, -4) puts the camera
	// at (2, -4), not at (5, -1).
	manager->SetTarget(hero);
	struct Case
	{
		Vector2 roomSize;
		Vector3 hero;
		float x, y;
		const char* why;
	} cases[] = {
	    {{20, 30}, {2, -4, 0}, 2, -4, "inside the boundary the camera sits on the hero"},
	    {{20, 30}, {100, 100, 0}, 5, 10, "clamped to the room less half the view"},
	    {{20, 30}, {-100, -100, 0}, -5, -10, "on both sides"},
	    {{8, 30}, {3, 0, 0}, 0, 0, "a room narrower than the view keeps x at its centre"},
	    {{10, 10}, {3, 3, 0}, 0, 0, "exactly as wide as the view: still clamped, to the one point there is"},
	};
	for (const Case& c : cases)
	{
		// For the 20 x 30 room the limits are 10 - 5 = 5 in x and 15 - 5 = 10 in y, which is where
		// a hero at (100, 100) leaves the camera.
		Room({0, 0, 0}, c.roomSize);
		const Vector3 at = CameraAt(c.hero);
		EXPECT_FLOAT_EQ(at.x, c.x) << c.why;
		EXPECT_FLOAT_EQ(at.y, c.y) << c.why;
		EXPECT_FLOAT_EQ(at.z, -10.0f) << "the camera keeps its own z";
	}
	Room({0, 0, 0}, {10, 10});
	EXPECT_FALSE(manager->isXAxisFixed) << "the test is strictly wider, not wider or equal";
	Room({0, 0, 0}, {9.99f, 10});
	EXPECT_TRUE(manager->isXAxisFixed);
}

TEST_F(CameraManagerTest, ARoomAwayFromTheOriginFixesOnItsOwnCentre)
{
	manager->SetTarget(hero);
	Engine::Bounds box{{0, 0, 0}, {2, 20, 0}};
	manager->cameraSize = {10.0f, 10.0f};
	// The second argument becomes the centre. The box is 4 wide, less than the view's 10, so x is
	// fixed at 40, while y is clamped to 7 + 20 - 5 = 22.
	manager->SetBounds(box, {40, 7, 0});
	const Vector3 at = CameraAt({-3, 100, 0});
	EXPECT_FLOAT_EQ(at.x, 40.0f);
	EXPECT_FLOAT_EQ(at.y, 7.0f + 20.0f - 5.0f);
}

TEST_F(CameraManagerTest, SettingATargetPlacesTheCameraAtOnce)
{
	manager->SetTarget(nullptr);
	EXPECT_FALSE(manager->HasTarget());
	hero->GetTransform()->SetPosition({1, 2, 0});
	manager->SetTarget(hero);
	EXPECT_TRUE(manager->HasTarget());
	EXPECT_EQ(camera->GetTransform()->GetPosition(), Vector3(4, 5, -10)) << "the unit's position plus the offset";
	manager->SetTarget(nullptr);
	EXPECT_TRUE(manager->HasTarget()) << "a null unit changes nothing";

	// The hero moves to (9, 9) after this, so an unchanged camera shows that the frame did not
	// follow it.
	manager->trakingEnable = false;
	Room({0, 0, 0}, {100, 100});
	EXPECT_EQ(CameraAt({9, 9, 0}), Vector3(4, 5, -10)) << "no following while tracking is off";
}

TEST_F(CameraManagerTest, SmoothingClosesOnTheTargetPlusOffsetOnGameTime)
{
	Room({0, 0, 0}, {100, 100});
	manager->SetTarget(hero);
	manager->useSmoothDamp = true;
	// Here the offset does count: the camera starts at x = 3, from the hero at the origin, and
	// heads for 10 + 3 = 13.
	const Vector3 first = CameraAt({10, 0, 0});
	EXPECT_GT(first.x, 3.0f);
	EXPECT_LT(first.x, 13.0f) << "one step covers part of the way";
	Time::SetTimeScale(0.0f);
	EXPECT_EQ(CameraAt({10, 0, 0}), first) << "it stands still while the game is paused";
	// Smoothing advances on scaled time, so the scale has to be restored before the remaining
	// frames can bring the camera to its goal.
	Time::SetTimeScale(1.0f);
	Frames(120);
	EXPECT_NEAR(camera->GetTransform()->GetPosition().x, 13.0f, 1e-3f);
	EXPECT_NEAR(camera->GetTransform()->GetPosition().y, 3.0f, 1e-3f);
	EXPECT_LE(camera->GetTransform()->GetPosition().x, 13.0f) << "never past the goal";
}
