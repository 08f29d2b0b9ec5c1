// What the player sees of the play at the phone's 540 x 960: the room framed below the heads-up
// display, charge markers that fill up, the hero above his own ground effects, shields drawn as
// shields, outlined numbers, and boxes that hold their texts.
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "game/combat/scene/CameraManager.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/scene/PoolManager.h"
#include "game/combat/skills/RangeCircle.h"
#include "game/combat/skills/SkillObjectProj.h"
#include "game/combat/skills/SkillObjectShield.h"
#include "game/combat/skills/SkillPrefabs.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/UtilUnit.h"
#include "game/flow/run/GameManager.h"
#include "game/flow/run/GameSystem.h"
#include "game/flow/run/Room.h"
#include "game/flow/run/RoomEscape.h"
#include "game/flow/run/RoomManager.h"
#include "game/flow/save/UtilPrefs.h"
#include "game/flow/ui/GameHud.h"
#include "game/flow/ui/UtilUIEffect.h"

using Engine::Color32;
using Engine::Vector3;
using Korvo::Table::Table;

namespace
{
// Checks pictures by comparing pixels of captured frames, usually one taken before an object is
// spawned and one after. World points are turned into pixels through the game camera, so a test
// can name the spot it looks at in world units.
class PlayViewTest : public ScreenTest
{
protected:
	/// Chapter `chapter` started on a fresh device, the hero holding its fire (unless it is to
	/// fight) so that the pictures only change by what the test does.
	void StartChapter(int chapter, bool fight = false)
	{
		// The chapter is read from the preferences when the game starts, so it has to be stored
		// before StartGame.
		UtilPrefs::SetInt("user.chapter", chapter);
		StartGame();
		if (!fight)
			Hero()->RemoveActiveSkill("Skill_101");
		// The bridge needs the row of the room now played; PlayRoom sets it again whenever the
		// number changes.
		bridge->room = RoomManager::CurrentRow();
		Frames(2);
	}
	/// Builds and starts room `number` of the chapter, as leaving the room before it does.
	void PlayRoom(int number)
	{
		// CurrentRow and CreateRoom both go by this number, so it must be set before either is
		// called.
		GameManager::Instance()->RoomNumber = number;
		bridge->room = RoomManager::CurrentRow();
		GameSystem::Instance()->StartRoom(RoomManager::Instance()->CreateRoom());
		Frames(2);
	}
	static HeroActor* Hero() { return GameSystem::Instance()->Player(); }
	static Room* CurrentRoom() { return GameSystem::Instance()->CurrentRoom(); }

	/// A world point in the frame's pixels (origin top-left).
	static Engine::Vector2 PixelOf(Vector3 world)
	{
		const Vector3 screen = CameraManager::Instance()->cam->WorldToScreenPoint(world);
		// The camera counts rows from the bottom and a captured frame from the top, hence the
		// flip: at a height of 960, a screen y of 900 becomes row 60.
		return {screen.x, static_cast<float>(Engine::Screen::Height()) - screen.y};
	}
	static Color32 At(const Engine::Bitmap& frame, Vector3 world)
	{
		const Engine::Vector2 p = PixelOf(world);
		// The position is cut to whole pixels and not checked against the frame, so the point must
		// lie on the screen.
		return frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
	}
	/// Pixel rows from the top that the heads-up display covers.
	static float HudPixels() { return GameHud::kHeight * static_cast<float>(Engine::Screen::Height()) / 1920.0f; }
	// Zero for any grey, so the grey floor scores low and a red tint raises the value. The
	// channels are widened to int before subtracting, so the result may be negative.
	static int Redness(Color32 c) { return c.r - c.g; }
};
} // namespace

TEST_F(PlayViewTest, EveryRoomTemplateStartsWithItsExitInFullViewBelowTheHud)
{
	// The rooms of each chapter that play its seven templates (see sheets/README.md).
	const int firstOfTemplate[] = {1, 2, 3, 4, 5, 9, 10};
	for (int chapter = 1; chapter <= 4; ++chapter)
	{
		StartChapter(chapter);
		for (int number : firstOfTemplate)
		{
			SCOPED_TRACE("chapter " + std::to_string(chapter) + " room " + std::to_string(number));
			// StartChapter has already built and started room 1, so only the later rooms are
			// started here.
			if (number != 1)
				PlayRoom(number);
			ASSERT_NE(CurrentRoom(), nullptr);
			const Vector3 exit = CurrentRoom()->GetRoomEscape()->GetTransform()->GetPosition();
			// The gate's frame reaches 1.3 above the exit and 1.6 to its sides; its trigger 0.7 below.
			for (const Vector3 corner : {exit + Vector3{-1.6f, 1.3f, 0}, exit + Vector3{1.6f, 1.3f, 0},
			                             exit + Vector3{-1.6f, -0.7f, 0}, exit + Vector3{1.6f, -0.7f, 0}})
			{
				const Engine::Vector2 p = PixelOf(corner);
				// Rows grow downwards, so a corner is clear of the display when its row is at
				// least the height the display covers.
				EXPECT_GE(p.y, HudPixels()) << "under the display at " << corner.x << ", " << corner.y;
				EXPECT_GE(p.x, 0.0f);
				EXPECT_LE(p.x, static_cast<float>(Engine::Screen::Width()));
			}
			const Vector3 start = Hero()->GetTransform()->GetPosition();
			// Twenty pixels are kept free below the hero's position, as the row is that of his
			// transform and not of his lowest pixel.
			EXPECT_LE(PixelOf(start).y, static_cast<float>(Engine::Screen::Height()) - 20.0f) << "the hero is in view";
			if (number == 1)
			{
				Frames(40);
				Screen("chapter" + std::to_string(chapter) + "-room1");
			}
		}
	}
}

TEST_F(PlayViewTest, AChargeMarkerIsASeeThroughAreaThatFillsUpAsTheBlowCharges)
{
	StartChapter(1);
	const Vector3 centre{0.0f, -2.5f, 0.0f};
	// Both sample points lie about 1.0 from the centre, well within the marker's range of 1.5, and
	// almost opposite each other. A fill that runs clockwise from the top reaches one of them long
	// before the other.
	const Vector3 early = centre + Vector3{0.5f, 0.9f, 0};  // one o'clock: filled first
	const Vector3 late = centre + Vector3{-0.6f, -0.8f, 0}; // seven o'clock: filled last
	// Taken before the marker exists: the floor is not one even colour, so each point is later
	// compared with itself.
	const auto before = Engine::Display::Instance().Capture();
	ASSERT_TRUE(before);
	auto* marker = PoolManager::Effect()->Spawn<RangeCircle>(SkillPrefabs::RANGE_CIRCLE, GameHierachy::Effect());
	ASSERT_NE(marker, nullptr);
	marker->Init(Team::Player2, RangeType::Circle, 360.0f, 1.5f, 0.0f, 1.0f);
	marker->GetTransform()->SetPosition(centre);

	// No frame has run since Init, so this shows the area before any of the charge has filled.
	const auto charging = Engine::Display::Instance().Capture();
	for (const Vector3 point : {early, late})
	{
		const Color32 was = At(*before, point), now = At(*charging, point);
		EXPECT_GT(Redness(now), Redness(was) + 10) << "the area shows in red";
		// An opaque red would take nearly all the green away; keeping more than 55 percent of it
		// shows that the floor still comes through.
		EXPECT_GT(now.g, was.g * 0.55f) << "and the floor shows through it";
	}
	// Thirty frames are half a second, half of the 1.0 given to Init, so the fill has passed the
	// early point and not yet reached the late one.
	Frames(30);
	const auto half = Engine::Display::Instance().Capture();
	EXPECT_GT(Redness(At(*half, early)), Redness(At(*half, late)) + 12) << "the charge has filled one side";
	EXPECT_GT(At(*half, early).g, At(*before, early).g * 0.4f) << "still see-through where it is filled";
	// At 1.8 from the centre this point is beyond the range of 1.5, so its colour must hardly
	// change.
	const auto outside = centre + Vector3{1.8f, 0.0f, 0.0f};
	EXPECT_NEAR(Redness(At(*half, outside)), Redness(At(*before, outside)), 4) << "nothing outside the range";
}

TEST_F(PlayViewTest, TheHeroStaysAboveHisOwnGroundEffectsAndShieldsAreDrawnAsShields)
{
	StartChapter(1);
	// The effects are spawned exactly on the hero's body, so the pixel there shows which of them
	// is drawn on top.
	const Vector3 hero = Hero()->offsetBody->GetPosition();
	const auto alone = Engine::Display::Instance().Capture();
	for (const char* effect : {"Proj_Explosion", "Proj_FlamePatch"})
	{
		auto* blast = PoolManager::Bullet()->Spawn<SkillObjectProj>(effect, GameHierachy::Bullet(), hero);
		ASSERT_NE(blast, nullptr) << effect;
	}
	const auto covered = Engine::Display::Instance().Capture();
	const Color32 was = At(*alone, hero), now = At(*covered, hero);
	// If an effect covered the hero, its colour would replace his here; the 12 steps per channel
	// leave room for small differences only.
	EXPECT_NEAR(now.r, was.r, 12);
	EXPECT_NEAR(now.g, was.g, 12);
	EXPECT_NEAR(now.b, was.b, 12);

	const Vector3 ring{1.0f, -3.0f, 0.0f};
	// The shield's piece to the right is drawn 1.3 from the centre of the ring, and the sampling
	// below is laid around that piece.
	const Vector3 piece = ring + Vector3{1.3f, 0.0f, 0.0f};
	// A new picture of the floor is needed because the two effects were spawned since the first
	// one.
	const auto floor = Engine::Display::Instance().Capture();
	auto* shield = PoolManager::Ability()->Spawn<SkillObjectShield>("Obj_IronShield_1", GameHierachy::Effect(), ring);
	ASSERT_NE(shield, nullptr);
	const auto drawn = Engine::Display::Instance().Capture();
	std::vector<Color32> colours;
	// Samples a small grid over the piece and collects the colours that differ clearly. A sample
	// counts as known when its three channel differences add up to less than 30: (200, 180, 160)
	// and (210, 190, 165) differ by 25 and are one colour.
	for (float dx = -0.15f; dx <= 0.15f; dx += 0.05f)
		for (float dy = -0.2f; dy <= 0.2f; dy += 0.05f)
		{
			const Color32 c = At(*drawn, piece + Vector3{dx, dy, 0});
			bool known = false;
			for (const Color32& seen : colours)
				known = known || (std::abs(seen.r - c.r) + std::abs(seen.g - c.g) + std::abs(seen.b - c.b) < 30);
			if (!known)
				colours.push_back(c);
		}
	EXPECT_GE(colours.size(), 3u) << "a rim, a face and a boss, not one flat box";
	for (const float side : {-0.21f, 0.21f})
	{
		// These points sit beside and below the middle of the piece, where a plain rectangle would
		// cover the floor but a shape that narrows downwards leaves it visible.
		const Vector3 corner = piece + Vector3{side, -0.26f, 0};
		const Color32 ground = At(*floor, corner), there = At(*drawn, corner);
		EXPECT_NEAR(there.g, ground.g, 8) << "the shield narrows to its point: the floor shows at its lower corners";
	}
}

TEST_F(PlayViewTest, DamageNumbersAreOutlinedSoThatTheyReadOnThePaleFloor)
{
	StartChapter(2);
	const Vector3 at{1.5f, -1.0f, 0.0f};
	// The picture without the number is needed to tell the outline from floor that was dark
	// already.
	const auto floor = Engine::Display::Instance().Capture();
	Engine::Component* text =
	    UtilUIEffect::SpawnDamage(GameHierachy::CanvasDamage(), nullptr, at, 22, {1, 0, 0}, DamageBit::Damage);
	ASSERT_NE(text, nullptr);
	const auto shown = Engine::Display::Instance().Capture();
	const Engine::Vector2 centre = PixelOf(at);
	int white = 0, darkened = 0;
	// Scans 40 pixels to each side and 20 up and down around the number's position.
	for (int y = static_cast<int>(centre.y) - 20; y <= static_cast<int>(centre.y) + 20; ++y)
		for (int x = static_cast<int>(centre.x) - 40; x <= static_cast<int>(centre.x) + 40; ++x)
		{
			const Color32 c = shown->GetPixel(x, y), under = floor->GetPixel(x, y);
			// Nearly full white in all three channels counts as part of a digit.
			white += c.r > 235 && c.g > 235 && c.b > 235 ? 1 : 0;
			// Counts a pixel only if it is nearly black now and was clearly lighter before, with
			// channel sums below 120 and above 240, so dark joints in the floor add nothing.
			darkened += c.r + c.g + c.b < 120 && under.r + under.g + under.b > 240 ? 1 : 0;
		}
	EXPECT_GT(white, 20) << "the number";
	// Asks for an outline in proportion to the digits. The division is whole: 25 white pixels need
	// at least 9 darkened ones.
	EXPECT_GT(darkened, white / 3) << "its dark outline against the grey flagstones";
}

TEST_F(PlayViewTest, ABossFightAndACrowdedRoom)
{
	// The hero keeps his skill here, since the picture is meant to show a running fight.
	StartChapter(1, true);
	PlayRoom(10);
	HeroActor* hero = Hero();
	GameManager* manager = GameManager::Instance();
	for (const char* key : {"Ability_101", "Ability_104", "Ability_108"})
		manager->LevelUpAbility(key);
	hero->GetTransform()->SetPosition({0.0f, -1.0f, 0.0f});
	Frames(240);
	ASSERT_TRUE(Screen("boss-fight"));
	// An alpha below one half lets more of the floor through than the marker covers.
	for (const RangeCircle* marker : RangeCircle::Shown())
		EXPECT_LT(marker->SpriteRenderer->EffectiveColor().a, 0.5f) << "the Warlord's warnings are see-through";

	// Starts the game over in another chapter within the same test, so the manager is fetched anew
	// below and the pointer from the first fight is not used again.
	StartChapter(3, true);
	PlayRoom(4);
	for (const char* key : {"Ability_101", "Ability_102", "Ability_103", "Ability_105"})
		GameManager::Instance()->LevelUpAbility(key);
	const char* crowd[] = {"Unit_107", "Unit_108", "Unit_110", "Unit_102"};
	// Places twelve units in three rows of four: the remainder picks the kind and the column, the
	// whole quotient the row. For i = 6 that is Unit_110 at x = 1.0 and y = 0.8.
	for (int i = 0; i < 12; ++i)
		UtilUnit::Spawn(crowd[i % 4], 5, Team::Player2,
		                {-3.0f + (i % 4) * 2.0f, -1.0f + static_cast<float>(i / 4) * 1.8f, 0.0f});
	Frames(150);
	ASSERT_TRUE(Screen("crowded-room"));
}
