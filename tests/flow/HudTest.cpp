/*
 * Checks the display over a running fight: level bar, room goal, kill count and boss bar. Set-up
 * saves chapter 2, starts the game and runs one frame so that the widgets hold their first values.
 * A test then changes the game manager, the bridge's current room or a unit, runs a frame and
 * reads the widgets' texts and fill amounts. The last test also captures a frame and checks the
 * level bar's pixels.
 */
#include <string>

#include "ScreenFixture.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/navigation/NavMesh.h"
#include "game/combat/scene/CameraManager.h"
#include "game/combat/scene/UIManager.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UtilUnit.h"
#include "game/flow/run/GameManager.h"
#include "game/flow/save/UtilPrefs.h"
#include "game/flow/ui/UIBossHp.h"
#include "game/flow/ui/UIGoal.h"
#include "game/flow/ui/UILeaderboardElement.h"
#include "game/flow/ui/UILevel.h"
#include "game/flow/ui/UIRoom.h"

using Korvo::Table::Table;

namespace
{
class HudTest : public ScreenTest
{
protected:
	void SetUp() override
	{
		ScreenTest::SetUp();
		// Saved before the game starts, which reads it; the room display later shows "CHAPTER 2".
		UtilPrefs::SetInt("user.chapter", 2);
		StartGame();
		Frames(1);
	}
	// Looks a widget up by its type in the running scene. A missing one is reported but still
	// returned as null, so callers assert before they use it.
	template <typename Widget> static Widget* Find()
	{
		Widget* widget = Engine::Runtime::Instance().FindObjectOfType<Widget>();
		EXPECT_NE(widget, nullptr);
		return widget;
	}
	static std::string Text(const Engine::Ref<Engine::Text>& text) { return text ? text->GetText() : "(none)"; }
	// A walkable square from -15 to 15 on both axes, built before units are spawned on it.
	static void Floor()
	{
		Engine::NavMeshBuildSources floor;
		floor.AddRectangle({-15, -15, 30, 30});
		ASSERT_TRUE(Engine::NavMesh::Build(floor));
	}
};
} // namespace

TEST_F(HudTest, TheLevelDisplayShowsTheLevelAndTheShareOfItsExperience)
{
	auto* display = Find<UILevel>();
	ASSERT_NE(display, nullptr);
	EXPECT_EQ(Text(display->level), "LV.1");
	EXPECT_FLOAT_EQ(display->expGauge->GetFillAmount(), 0.0f);

	GameManager* manager = GameManager::Instance();
	manager->applyExpGetCondition = false;
	const int need = Table::UserLevel::GetData(1)->exp();
	// Dividing by 2.0f keeps the fraction, so an odd requirement still gives a share of exactly
	// one half.
	manager->userExp = need / 2.0f;
	Frames(1);
	EXPECT_FLOAT_EQ(display->expGauge->GetFillAmount(), 0.5f);

	// Past the last row there is nothing to measure against: it stays as it was.
	manager->userLevel = 10000;
	// Level 10000 has no table row, so this new experience must change neither the text nor the
	// gauge.
	manager->userExp = 1.0f;
	Frames(1);
	EXPECT_EQ(Text(display->level), "LV.1");
	EXPECT_FLOAT_EQ(display->expGauge->GetFillAmount(), 0.5f);
}

TEST_F(HudTest, TheGoalCountsTheRoomsKillsUpToItsGoalAndTheRoomShowsItsPlace)
{
	auto* goal = Find<UIGoal>();
	auto* room = Find<UIRoom>();
	auto* kills = Find<UILeaderboardElement>();
	ASSERT_TRUE(goal && room && kills);
	EXPECT_EQ(Text(room->chapterNumber), "CHAPTER 2");

	const auto* row = Table::Room::GetData(2, 3);
	ASSERT_NE(row, nullptr);
	bridge->room = row;
	GameManager* manager = GameManager::Instance();
	struct Case
	{
		int kills;
		std::string text;
		float fill;
	};
	const int target = row->endKillCount();
	// None, some and too many kills. In the last case the count is four above the goal, yet the
	// text stops at the goal and the bar at 1.
	for (const Case& c : {Case{0, "0/" + std::to_string(target), 0.0f},
	                      Case{3, "3/" + std::to_string(target), 3.0f / static_cast<float>(target)},
	                      Case{target + 4, std::to_string(target) + "/" + std::to_string(target), 1.0f}})
	{
		// AddKillCount adds to the count, so the difference to the current value is passed. To
		// reach 3 from 0 it adds 3; the next case adds target + 4 - 3.
		manager->AddKillCount(Team::Player1, row->Key(), c.kills - manager->GetKillCount(Team::Player1, row->Key()));
		Frames(1);
		EXPECT_EQ(Text(goal->level), c.text);
		EXPECT_FLOAT_EQ(goal->expGauge->GetFillAmount(), c.fill) << c.text;
	}
	EXPECT_EQ(Text(room->roomName), row->name() + "/" + std::to_string(Table::Room::GetDatas(2)->size()));

	// A room asking for no kills must not divide by its goal.
	const Korvo::Table::TableRoomData none = Variant(*row, {{"endKillCount", 0}});
	bridge->room = &none;
	Frames(1);
	EXPECT_EQ(Text(goal->level), "0/0");
	EXPECT_FLOAT_EQ(goal->expGauge->GetFillAmount(), 0.0f);

	// This overload takes no room and feeds a separate total: the display shows 7 although the
	// room's own count is already above its goal.
	manager->AddKillCount(Team::Player1, 7);
	Frames(1);
	EXPECT_EQ(Text(kills->killCount), "7");
}

TEST_F(HudTest, ABossTakesTheLevelDisplaysPlaceWhileItIsListed)
{
	Floor();
	auto* boss = UIManager::Instance()->uiBossHp->GetComponent<UIBossHp>();
	auto* level = Find<UILevel>();
	ASSERT_TRUE(boss && level);
	EXPECT_FALSE(boss->GetGameObject()->IsActiveSelf());
	EXPECT_TRUE(level->GetGameObject()->IsActiveSelf());

	UnitActor* warlord = UtilUnit::Spawn("Unit_105", 10, Team::Player2, {3.0f, 3.0f, 0.0f});
	ASSERT_NE(warlord, nullptr) << "a boss lists itself when it is set up";
	// No frame runs between the spawn and these checks, so the two displays change places as soon
	// as the boss is listed.
	EXPECT_TRUE(boss->GetGameObject()->IsActiveSelf());
	EXPECT_FALSE(level->GetGameObject()->IsActiveSelf());
	// The cast drops the fraction of a quarter of the health, which is why the gauge is compared
	// with a tolerance of 0.01.
	warlord->SetCurrentHp(static_cast<int>(warlord->stats.Health() / 4.0f));
	Frames(1);
	EXPECT_EQ(boss->Boss(), warlord);
	EXPECT_NEAR(boss->expGauge->GetFillAmount(), 0.25f, 0.01f);
	EXPECT_EQ(Text(boss->level), std::to_string(warlord->CurrentHp()));

	// Taking the boss off the list is enough to bring the level display back; the unit itself is
	// still there.
	UIManager::Instance()->RemoveHealthBar(warlord);
	EXPECT_FALSE(boss->GetGameObject()->IsActiveSelf());
	EXPECT_TRUE(level->GetGameObject()->IsActiveSelf());
}

TEST_F(HudTest, TheHudOverTheGameSceneWithUnitsAndTheirBars)
{
	Floor();
	CameraManager::Instance()->SetBounds({{}, {15, 15, 0}}, Engine::Vector3::Zero());
	bridge->room = Table::Room::GetData(2, 3);
	UnitActor* hero = UtilUnit::Spawn("Unit_1", 1, Team::Player1, Engine::Vector3::Zero());
	ASSERT_NE(hero, nullptr);
	UnitManager::Instance()->SetTagAs("Player", hero);
	UnitActor* slime = UtilUnit::Spawn("Unit_101", 3, Team::Player2, {2.5f, 2.0f, 0.0f});
	UnitActor* bat = UtilUnit::Spawn("Unit_106", 3, Team::Player2, {-2.5f, 3.0f, 0.0f});
	ASSERT_TRUE(slime && bat);
	slime->SetCurrentHp(static_cast<int>(slime->stats.Health() / 2.0f));
	GameManager* manager = GameManager::Instance();
	// Four kills go to the room's count for the goal and four to the total for the kill display,
	// as the two are kept apart.
	manager->AddKillCount(Team::Player1, bridge->room->Key(), 4);
	manager->AddKillCount(Team::Player1, 4);
	manager->applyExpGetCondition = false;
	manager->userExp = 20.0f;
	IRunBridge::Current().SpawnDamageText(slime, 27, {1, 0, 0}, DamageBit::Damage);
	IRunBridge::Current().SpawnDamageText(bat, 61, {-1, 0, 0}, DamageBit::CriticalDamage);
	IRunBridge::Current().SpawnDamageText(hero, 8, {0, 1, 0}, DamageBit::Damage);
	// The frames let the bars, texts and gauges take up the new values before the picture is
	// captured.
	Frames(12);
	const auto frame = Screen("hud-game");
	ASSERT_TRUE(frame);

	// The level bar across the top is filled in its blue up to the share of the experience.
	const auto* bar = static_cast<const Engine::RectTransform*>(Find<UILevel>()->expGauge->GetTransform());
	const auto corners = bar->GetWorldCorners();
	// Corners 0 and 2 lie opposite each other, so their x values are the bar's left and right
	// ends. The filled part ends at the left end plus the width times 20 / the experience needed
	// for level 1.
	const float filled = corners[0].x + (corners[2].x - corners[0].x) * manager->userExp /
	                                        static_cast<float>(Table::UserLevel::GetData(1)->exp());
	// The middle of the bar's height, turned over because pixel rows count from the top of the 960
	// high frame.
	const int y = 960 - static_cast<int>((corners[0].y + corners[2].y) * 0.5f);
	// Four pixels on either side of the computed edge: strong blue to the left, little blue to the
	// right. The gap leaves room for rounding at the edge itself.
	EXPECT_GT(frame->GetPixel(static_cast<int>(filled) - 4, y).b, 200);
	EXPECT_LT(frame->GetPixel(static_cast<int>(filled) + 4, y).b, 120);
}
