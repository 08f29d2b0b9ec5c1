/*
 * Plays the "Game" scene frame by frame and checks the rules of its rooms: phases, waking groups,
 * spawners, the exit, the room timer and the result of a run. Small builders assemble a room as
 * JSON, from single components up to a whole document, and Play turns such a document into a live
 * room that the run switches to. A test first calls StartGame, which fills the pointers shared by
 * the helpers, then lets frames pass, moves the hero or kills monsters, and looks at the room, the
 * log, the recorded events or the popup on top. Timed checks sit just before and just after the
 * moment a thing is due, so a change to a delay in the game shows up here as a failed bound.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FlowFixture.h"
#include "Korvo/DB/Table.h"
#include "Korvo/Util/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/scene/PoolManager.h"
#include "game/combat/scene/UIManager.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/MonsterActor.h"
#include "game/combat/units/MonsterSpawner.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UtilPlayer.h"
#include "game/combat/units/UtilUnit.h"
#include "game/flow/app/Game.h"
#include "game/flow/app/GameScenes.h"
#include "game/flow/run/GameManager.h"
#include "game/flow/run/GameSystem.h"
#include "game/flow/run/Location.h"
#include "game/flow/run/LocationManager.h"
#include "game/flow/run/LocationTrigger.h"
#include "game/flow/run/Room.h"
#include "game/flow/run/RoomEscape.h"
#include "game/flow/run/RoomManager.h"
#include "game/flow/run/RoomStart.h"
#include "game/flow/save/PersistentData.h"
#include "game/flow/ui/UIAbilityChoicePopup.h"
#include "game/flow/ui/UIGameResultPopup.h"
#include "game/flow/ui/UIPopupManager.h"

using Engine::Vector3;
using json = nlohmann::json;
using Korvo::Table::Table;

namespace
{
// Builds one component entry of a template. The "fields" key is left out when there are none, so
// Component("RoomStart") gives just {"type": "RoomStart"}.
json Component(const char* type, json fields = json::object())
{
	// The double braces matter: a list of pairs that begin with a string becomes a JSON object,
	// here with the single key "type".
	json component = {{"type", type}};
	if (!fields.empty())
		component["fields"] = std::move(fields);
	return component;
}

// Builds one node of the template tree. Only x and y of the position are written; z is dropped.
// Components and children are written even when empty, as empty arrays.
json Object(const std::string& name, Vector3 position, std::vector<json> components, std::vector<json> children = {})
{
	json object = {{"name", name}, {"transform", {{"position", {position.x, position.y}}}}};
	object["components"] = std::move(components);
	object["children"] = std::move(children);
	return object;
}

// The size becomes a plain array of two numbers, since its first element is not a string; z is
// ignored.
json TriggerBox(Vector3 size)
{
	return Component("BoxCollider2D", {{"size", {size.x, size.y}}, {"isTrigger", true}});
}

/// A placed slime.
json Slime(int index, float x, float y)
{
	// The index goes into the name only: Slime(2, 1, 3) is "Monster_Normal_001 (2)" at (1, 3).
	return Object("Monster_Normal_001 (" + std::to_string(index) + ")", {x, y, 0}, {Component("UnitTag")});
}

/// A location whose trigger box is `size` around `centre`.
json Place(const char* name, bool hidden, Vector3 centre, Vector3 size, std::vector<json> units)
{
	// The location and its "Units" holder both sit at the origin, so the trigger's centre and the
	// slimes' positions can be read as coordinates of the room. Moving either node would shift
	// them all.
	json trigger = Object("Trigger", centre, {Component("LocationTrigger"), TriggerBox(size)});
	json holder = Object("Units", {}, {Component("LocationUnit")}, std::move(units));
	return Object(name, {}, {Component("Location", {{"hidden", hidden}})}, {trigger, holder});
}

// A phase is a node at the origin with its locations as children, so it adds no offset of its own.
json Phase(std::vector<json> locations)
{
	return Object("Phase", {}, {Component("LocationPhase")}, std::move(locations));
}

/// A 10 by 14 room: the hero starts at (0, -5), the exit is at (0, 6), below it the phases; its
/// one spawn point is at (0, 3).
json RoomDocument(std::vector<json> phases = {})
{
	// The exit's children "Open" and "Close" are empty nodes, but their names count: the
	// end-of-room test finds them by name to see which one is active.
	std::vector<json> children = {
	    Object("Floor", {}, {Component("NavMeshRegion", {{"area", "Walkable"}, {"size", {10, 14}}})}),
	    Object("Start", {0, -5, 0}, {Component("RoomStart")}),
	    Object("Exit", {0, 6, 0}, {Component("RoomEscape"), TriggerBox({2, 1, 0})},
	           {Object("Open", {}, {}), Object("Close", {}, {})}),
	    Object("Spawns", {}, {Component("SpawnPosition")}, {Object("Point", {0, 3, 0}, {})})};
	// Phases go in after the fixed parts in the order given, and that is the order they are played
	// in: the first is CurrentPhaseId 0, the second 1.
	children.insert(children.end(), phases.begin(), phases.end());
	json bounds = {{"center", {0, 0}}, {"extents", {6, 8}}};
	return Object("TestRoom", {}, {Component("Room", {{"bounds", bounds}}), Component("LocationManager")},
	              std::move(children));
}

/// Two slimes that come only when the hero enters their area.
json HiddenPair()
{
	// The area spans x -1.5 to 1.5 and y 1 to 3. The hero's start at (0, -5) is well outside it,
	// so the pair stays away until a test walks the hero in.
	return Place("Hidden", true, {0, 2, 0}, {3, 2, 0}, {Slime(1, 0, 3), Slime(2, 1, 3)});
}

/// Phase 1: "Near" (two slimes) and "Far" (one), both visible; phase 2: "Hidden" (two slimes).
std::vector<json> TwoPhases()
{
	// The areas do not touch: "Near" spans x -4.5 to -1.5 and "Far" x 1.5 to 4.5, so the hero can
	// stand in one without waking the other. The order of the slimes matters too, since a test
	// takes enemies 0 and 1 as the near group and 2 as the far one.
	return {Phase({Place("Near", false, {-3, 0, 0}, {3, 3, 0}, {Slime(1, -3, 0.5f), Slime(2, -2.5f, -0.5f)}),
	               Place("Far", false, {3, 3, 0}, {3, 3, 0}, {Slime(1, 3, 3)})}),
	        Phase({HiddenPair()})};
}

/// One visible slime by the left wall.
std::vector<json> OneSlime()
{
	// The area spans y -1.5 to 1.5, away from the hero's start, so the slime is still asleep when
	// the test kills it.
	return {Phase({Place("Near", false, {-3, 0, 0}, {3, 3, 0}, {Slime(1, -3, 0)})})};
}

/// The "Game" scene set up as a run starts it: room 1 of the chapter with the hero.
class RoomTest : public FlowTest
{
	// Room::collectDropItems is static and outlives a test, so its value is kept here when the
	// fixture is constructed, before any test can replace it.
	std::function<void()> m_collect = Room::collectDropItems;

protected:
	// Prepares the tables and registers the scenes but loads nothing. Each test calls StartGame
	// itself, which leaves room to change stored preferences first, as the chapter test does.
	void SetUp() override
	{
		FlowTest::SetUp();
		Table::Init();
		GameScenes::Register();
	}
	void TearDown() override
	{
		// A test may have installed a lambda that refers to its own local variables; these are
		// gone by now, so the hook must not stay in place.
		Room::collectDropItems = m_collect;
		FlowTest::TearDown();
	}

	// Loads the scene, starts the game in it and fills system, manager and hero; the other helpers
	// and the test bodies rely on those. It returns void because the ASSERT macros leave a
	// function with a plain return.
	void StartGame()
	{
		ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
		Game::Instance()->Init();
		system = GameSystem::Instance();
		manager = GameManager::Instance();
		hero = system->Player();
		ASSERT_NE(hero, nullptr);
		// The rooms' own rules are under test, not the fight: the hero holds its fire, so the
		// monsters counted and the groups asleep are the room's doing (a critical shot kills a
		// slime outright).
		hero->RemoveActiveSkill("Skill_101");
	}

	/// Switches the run to a room made from `document` with a row of the Room table.
	Room* Play(const json& document, const char* rowKey = "Room_TEST")
	{
		// The order counts: the room gets its table row through Init before the run starts it. The
		// first phase is not there yet on return, so tests run two frames before they look for
		// monsters.
		std::string error;
		std::shared_ptr<const Engine::Template> parsed = Engine::Template::Parse(document, error, "test room");
		// EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
		// value; the null check below does the leaving.
		EXPECT_NE(parsed, nullptr) << error;
		if (!parsed)
			return nullptr;
		Room* room = Engine::Templates::Instantiate(*parsed)->GetComponent<Room>();
		room->Init(Table::Room::GetData(rowKey));
		system->StartRoom(room);
		return room;
	}

	// Runs the nearest whole number of frames at 60 a second, whatever the game clock does: 0.07 s
	// is 4.2 and so 4 frames, 2.5 s is 150. It therefore also works while the game is held still,
	// where Until would not.
	static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
	/// Frames until the game time has reached `gameTime`.
	static void Until(double gameTime)
	{
		// Game time has to be running here. With a time scale of zero, or a choice holding the
		// game, the condition would stay true and the loop would not end.
		while (Engine::Time::GameTime() < gameTime)
			Frames(1);
	}

	/// Every enemy alive, in registry order.
	static std::vector<UnitActor*> Enemies()
	{
		// Collects plain pointers into a list of its own, so KillEnemies can loop over it whatever
		// the deaths do to the registry. Take a new list after frames in which units may have
		// died.
		std::vector<UnitActor*> alive;
		for (const auto& unit : UnitManager::Instance()->GetUnitGroup(Team::Player2).ToList())
			if (unit)
				alive.push_back(unit.Get());
		return alive;
	}
	void KillEnemies()
	{
		// The hero is passed as the one who strikes, and the amount is far beyond what the
		// monsters here can take. The room counts these kills at once: the wave test reads
		// KillCount without running a frame.
		for (UnitActor* enemy : Enemies())
			enemy->TakeDamage(hero, 1000000, false, false, false);
	}
	/// The hero stands at a point of the room; the trigger areas hear it at the next physics step.
	void Walk(Vector3 to)
	{
		// The hero is set down at the point in one step, so areas lying between the old and the
		// new place are not entered on the way.
		hero->SetPosition(to);
		Frames(3);
	}
	static Location* Find(Room* room, const char* name)
	{
		// The search goes deeper than the room's own children: "Hidden" hangs below a "Phase"
		// node. The result is null both when no node has the name and when the node has no
		// Location.
		Engine::Transform* found = Korvo::Util::FindChild(room->GetTransform(), name);
		return found ? found->GetGameObject()->GetComponent<Location>() : nullptr;
	}

	// Set by StartGame and null until then. The fixture does not own these objects, and the hero
	// stays the same one when the run changes rooms.
	GameSystem* system = nullptr;
	GameManager* manager = nullptr;
	HeroActor* hero = nullptr;
};
} // namespace

// Uses the room the game itself starts with, not one made by Play, so it also covers the way from
// the table row to the first room.
TEST_F(RoomTest, TheGameStartsInRoomOneOfChapterOneWithTheHeroAtTheStartAndMonstersAsleep)
{
	StartGame();
	Room* room = system->CurrentRoom();
	ASSERT_NE(room, nullptr);
	EXPECT_EQ(room->GetTableRoomData()->Key(), "Room_1_1");
	EXPECT_EQ(room->GetTransform()->GetParent(), GameHierachy::Room());
	EXPECT_EQ(hero->GetPosition(), room->GetRoomStart()->GetTransform()->GetPosition());
	EXPECT_FALSE(room->GetRoomEscape()->IsOpen());
	EXPECT_EQ(UnitManager::Instance()->GetUnitCount(Team::Player2), 0) << "the first phase starts a frame later";

	// Two frames are about 0.03 s: enough for the first phase to start, and little enough that the
	// room timer is still in its first second.
	Frames(2);
	EXPECT_TRUE(Room::IsRoomPlaying);
	const std::vector<UnitActor*> enemies = Enemies();
	EXPECT_FALSE(enemies.empty());
	for (UnitActor* enemy : enemies)
		EXPECT_TRUE(enemy->isSleep);
	EXPECT_TRUE(hero->GetNavMeshAgent()->IsOnNavMesh()) << "the room's floor is the mesh";
	EXPECT_FLOAT_EQ(room->roomStayedTimeSeconds, 1.0f) << "the first second has begun";
}

TEST_F(RoomTest, PhasesStartInOrderAndTheirGroupsWakeByTheirAreaOrByABlow)
{
	StartGame();
	Room* room = Play(RoomDocument(TwoPhases()));
	Frames(2);
	LocationManager* phases = room->GetLocationManager();
	EXPECT_EQ(phases->CurrentPhaseId(), 0);
	EXPECT_TRUE(phases->IsPhaseClear()) << "a phase of visible locations is clear once its monsters exist";
	std::vector<UnitActor*> enemies = Enemies();
	ASSERT_EQ(enemies.size(), 3u) << "phase 1 only";
	for (UnitActor* enemy : enemies)
		EXPECT_TRUE(enemy->isSleep);
	EXPECT_EQ(enemies[0]->GetPosition(), Vector3(-3, 0.5f, 0)) << "where its marker stood";

	// The middle of the near area; the far one begins only at x = 1.5.
	Walk({-3, 0, 0});
	EXPECT_FALSE(enemies[0]->isSleep) << "the hero walked into the near group's area";
	EXPECT_FALSE(enemies[1]->isSleep);
	EXPECT_TRUE(enemies[2]->isSleep) << "the far group sleeps on";

	// One point of damage is dealt while the hero still stands in the near area, so it is the blow
	// and not the place that wakes the far group.
	enemies[2]->TakeDamage(hero, 1, false, false, false);
	EXPECT_FALSE(enemies[2]->isSleep) << "a blow wakes its group";

	KillEnemies();
	Frames(2);
	EXPECT_EQ(phases->CurrentPhaseId(), 1) << "no enemy left: the next phase";
	EXPECT_TRUE(Enemies().empty()) << "the hidden group waits for the hero";
	// A cleared room opens its exit after 0.2 + 0.6 = 0.8 s. Waiting 2 s shows that the exit is
	// held shut rather than just late.
	Seconds(2.0);
	EXPECT_FALSE(room->GetRoomEscape()->IsOpen()) << "a hidden location is not clear before it is entered";
}

TEST_F(RoomTest, AHiddenGroupComesOnlyWhenEnteredAndIsNotClearBeforeItsMonstersExist)
{
	StartGame();
	Room* room = Play(RoomDocument({Phase({HiddenPair()})}));
	Frames(2);
	Location* hidden = Find(room, "Hidden");
	ASSERT_NE(hidden, nullptr);
	EXPECT_FALSE(hidden->isClear);
	EXPECT_TRUE(Enemies().empty());

	Walk({0, 2, 0});
	// The hero stepped in during the walk's frames, at most 0.05 s before this.
	const double entered = Engine::Time::GameTime();
	// The checks below use the time taken just above. The hero entered between 0 and 0.05 s before
	// it, so the group is due between entered + 0.45 and entered + 0.5.
	EXPECT_TRUE(hidden->GetTrigger()->IsSpawning());
	EXPECT_GT(PoolManager::Effect()->GetSpawner("Effect_Spawn")->InUseCount(), 0u) << "the spawn effect shows first";
	// Out and in again while the group is on its way: no second enter may count it clear early.
	Walk({0, -4, 0});
	// The two walks take six frames, 0.1 s together, so the group is still on its way when the
	// hero is back inside.
	Walk({0, 2, 0});
	EXPECT_FALSE(hidden->isClear);
	EXPECT_TRUE(Enemies().empty());

	// 0.4 lies before the earliest moment the group can come and 0.52 after the latest, so the two
	// looks enclose the delay without knowing the exact frame of entry.
	Until(entered + 0.4);
	EXPECT_FALSE(hidden->isClear) << "the group comes 0.5 s after the hero steps in";
	EXPECT_TRUE(Enemies().empty());
	Until(entered + 0.52);
	EXPECT_TRUE(hidden->isClear);
	const std::vector<UnitActor*> enemies = Enemies();
	ASSERT_EQ(enemies.size(), 2u);
	for (UnitActor* enemy : enemies)
		EXPECT_FALSE(enemy->isSleep) << "a hidden group comes awake";
	EXPECT_FALSE(room->GetRoomEscape()->IsOpen());
	// With the monsters out, the area's collider is off, so further steps through it have nothing
	// to set off.
	EXPECT_FALSE(hidden->GetTrigger()->GetCollider()->IsEnabled());
}

TEST_F(RoomTest, TheEndOfARoomSweepsUpCollectsWaitsForTheChoiceAndOpensTheExit)
{
	StartGame();
	Recorder& recorder = Record();
	double collectedAt = -1.0;
	// Stands in for the real collecting and notes the game time of the call. It is set before Play
	// so that the room already finds it.
	Room::collectDropItems = [&collectedAt] { collectedAt = Engine::Time::GameTime(); };
	Room* room = Play(RoomDocument(OneSlime()));
	Frames(2);
	KillEnemies();
	const double killedAt = Engine::Time::GameTime();
	// The last kill levels the hero up: the choice opens and holds the game still.
	manager->UserExp(static_cast<float>(UtilPlayer::FindNeedExp(1)));
	ASSERT_TRUE(manager->IsSelecting());
	// Two seconds of frames, well past the 0.8 s the exit would need, pass while the choice is
	// open.
	Frames(120);
	EXPECT_FALSE(room->GetRoomEscape()->IsOpen()) << "the ability is chosen before the exit opens";
	EXPECT_EQ(recorder.Count("ROOM_KILLED_ALL"), 0);

	// Closing the popup lets the game go on. Both times compared below are game time, so the two
	// seconds of waiting do not count and the difference is still about 0.2 s.
	UIPopupManager::Instance()->ClosePopup<UIAbilityChoicePopup>();
	Seconds(0.3);
	EXPECT_NEAR(collectedAt - killedAt, 0.2, 0.05) << "the drops fly 0.2 s after the sweep";
	// 0.3 + 0.4 = 0.7 s since the choice closed, just short of 0.8 s; the 0.2 s that follow lead
	// past it to 0.9 s.
	Seconds(0.4);
	EXPECT_FALSE(room->GetRoomEscape()->IsOpen()) << "the exit opens 0.6 s after the drops fly";
	Seconds(0.2);
	EXPECT_TRUE(room->GetRoomEscape()->IsOpen());
	EXPECT_EQ(recorder.Count("ROOM_KILLED_ALL"), 1);
	EXPECT_TRUE(room->GetRoomEscape()->GetTransform()->Find("Open")->GetGameObject()->IsActiveSelf());
	EXPECT_FALSE(room->GetRoomEscape()->GetTransform()->Find("Close")->GetGameObject()->IsActiveSelf());
}

// The same sequence without a level-up: shut at 0.7 s and open at 0.9 s, around the 0.8 s the two
// waits add up to.
TEST_F(RoomTest, TheExitOpensNoSoonerThanTheSweepsWaits)
{
	StartGame();
	Room* room = Play(RoomDocument(OneSlime()));
	Frames(2);
	KillEnemies();
	Seconds(0.7);
	EXPECT_FALSE(room->GetRoomEscape()->IsOpen()) << "0.2 s, then 0.6 s";
	Seconds(0.2);
	EXPECT_TRUE(room->GetRoomEscape()->IsOpen());
}

TEST_F(RoomTest, TheOpenExitLeadsToTheNextRoomAndReportsTheDamageTakenInTheRoom)
{
	StartGame();
	Recorder& recorder = Record();
	PersistentData::SESSION_COUNT(1);
	// Gives the run some damage before the new room starts, so the zero checked after Play comes
	// from a reset and not from a hero who was not hit.
	hero->TakeDamage(nullptr, 7, false, false, false);
	Room* room = Play(RoomDocument(OneSlime()));
	EXPECT_EQ(manager->roomTakenDamage, 0) << "each room counts its own damage";
	Frames(2);
	hero->TakeDamage(nullptr, 7, false, false, false);
	// The figure is read back rather than taken to be 7, and compared later with the one in the
	// ROOM_CLEARED event.
	const int taken = manager->roomTakenDamage;
	EXPECT_GT(taken, 0);
	KillEnemies();
	Seconds(1.0);
	ASSERT_TRUE(room->GetRoomEscape()->IsOpen());

	// Walking out destroys this room. The Ref turns false when that happens, which a plain pointer
	// could not show.
	const Engine::Ref<Room> left = room;
	Walk({0, 6, 0});
	EXPECT_EQ(manager->RoomNumber, 2);
	EXPECT_EQ(recorder.Count("ROOM_CLEARED"), 1);
	Room* next = system->CurrentRoom();
	ASSERT_NE(next, nullptr);
	EXPECT_EQ(next->GetTableRoomData()->Key(), "Room_1_2");
	EXPECT_EQ(hero->GetPosition(), next->GetRoomStart()->GetTransform()->GetPosition());
	Frames(1);
	EXPECT_FALSE(left) << "the room left behind is gone";

	// True when a single event has both the name and the parameter; the two found in different
	// events do not count.
	const auto has = [&recorder](std::string_view name, const Engine::AnalyticsParameter& parameter)
	{
		return std::ranges::any_of(recorder.entries, [&](const Sent& sent)
		                           { return sent.name == name && std::ranges::count(sent.params, parameter) > 0; });
	};
	EXPECT_TRUE(has("ROOM_CLEARED", {"TOTAL_DAMAGE_TAKEN", static_cast<double>(taken)}))
	    << "the damage of the room, not of the time since its exit opened";
	EXPECT_TRUE(has("FTUE_FUNNEL", {"STEP", std::string("10.01 Room Cleared 01")}));
	EXPECT_EQ(manager->roomTakenDamage, 0) << "the next room counts its own";
}

/// Enemies of one unit key, or of every other key.
size_t CountOf(const std::vector<UnitActor*>& enemies, std::string_view key, bool matching = true)
{
	// Comparing the key test with `matching` turns the count round when it is false. With one
	// Unit_103 among four enemies, CountOf gives 1 for that key and 3 with false.
	return static_cast<size_t>(std::ranges::count_if(
	    enemies, [&](UnitActor* enemy) { return (enemy->GetTableUnitData()->Key() == key) == matching; }));
}

TEST_F(RoomTest, TheWaveSpawnerFillsTheRoomFromItsRowUntilTheKillGoal)
{
	StartGame();
	hero->SetInvincible(true);
	// The last room's experience levels no one up, so no choice stops the clock.
	manager->RoomNumber = 30;
	// The hidden pair is never entered: the placed groups keep out of the way.
	Room* room = Play(RoomDocument({Phase({HiddenPair()})}), "Room_1_4");
	const Korvo::Table::TableRoomData& row = *room->GetTableRoomData();
	// The times and counts below are worked out from these columns, so a change to the row fails
	// here first, with a clear cause.
	ASSERT_EQ(row.warmSpawn(), 3.0f);
	ASSERT_EQ(row.warmInterval(), 0.5f);
	ASSERT_EQ(row.interval(), 1.6f);
	ASSERT_EQ(row.minSpawnCount(), 3);
	ASSERT_EQ(row.specialConds(), std::vector<int>{8});
	Frames(2);
	// A ring that the floor holds whole, so that no draw misses the mesh.
	room->Spawner()->minRadius = 1.0f;
	// The hero stands at (0, -5), so a ring of radius 2 around it keeps within y -7 to -3 and x -2
	// to 2.
	room->Spawner()->maxRadius = 2.0f;
	const double start = Engine::Time::GameTime();
	room->StartSpawner();

	// The effect comes about a third of a second ahead of its monster, so the first one is missing
	// at 0.25 s and there at 0.4 s.
	Until(start + 0.25);
	EXPECT_TRUE(Enemies().empty()) << "each monster follows its spawn effect";
	Until(start + 0.4);
	EXPECT_EQ(Enemies().size(), 1u);
	// Warm-up spawns begin at 0, 0.5, 1, 1.5, 2 and 2.5 s, and the sixth monster is out by about
	// 2.83 s. One begun at 3 s is still only an effect at 3.1 s.
	Until(start + 3.1);
	EXPECT_EQ(Enemies().size(), 6u) << "the warm-up: one every 0.5 s for 3 s";
	for (UnitActor* enemy : Enemies())
	{
		// The run's room number is 30 here, so level 4 comes with the row being played and not
		// with the run.
		EXPECT_EQ(enemy->GetLevel(), 4);
		EXPECT_EQ(std::ranges::count(row.spawns(), enemy->GetTableUnitData()->Key()), 1);
	}
	// The seventh begins at about 3 s and is out by 3.7 s. The next begins 1.6 s later, near 4.6
	// s, and needs its effect time: still seven at 4.8 s, eight at 5.6 s.
	Until(start + 3.7);
	EXPECT_EQ(Enemies().size(), 7u) << "with the minimum up, one more at once";
	Until(start + 4.8);
	EXPECT_EQ(Enemies().size(), 7u);
	Until(start + 5.6);
	EXPECT_EQ(Enemies().size(), 8u) << "and the next after the row's interval";

	// Eight kills: the special unit is due, and the room is brought back to its minimum.
	KillEnemies();
	// Eight is the number in specialConds, so the first special step is due now.
	ASSERT_EQ(room->KillCount(), 8);
	Seconds(2.6);
	EXPECT_EQ(room->specialStep, 1);
	const std::vector<UnitActor*> refilled = Enemies();
	EXPECT_EQ(CountOf(refilled, "Unit_103"), 1u) << "the champion of the row, once";
	EXPECT_GE(CountOf(refilled, "Unit_103", false), 3u);

	GameSystem::Instance()->lockGameLifeCycle = true;
	// Monsters whose effect was already showing when the lock came still arrive; half a second
	// lets them in before the count is taken.
	Seconds(0.5);
	const size_t held = Enemies().size();
	// More than two intervals of 1.6 s, so a spawner still at work would have added to the count.
	Seconds(4.0);
	EXPECT_EQ(Enemies().size(), held) << "the test panel's lock holds the spawner";
	GameSystem::Instance()->lockGameLifeCycle = false;

	// The goal reached, the spawner stops for good.
	KillEnemies();
	ASSERT_TRUE(room->IsClear());
	// Time for a monster already begun to arrive; the 4 s after it must then add none.
	Seconds(2.0);
	const size_t last = Enemies().size();
	Seconds(4.0);
	EXPECT_EQ(Enemies().size(), last);
	EXPECT_LE(last, 1u) << "at most one already on its way";
}

TEST_F(RoomTest, TheBossSpawnerPutsTheRowsBossAtTheFirstSpawnPointOnTheHealthBar)
{
	StartGame();
	hero->SetInvincible(true);
	// The hidden pair is placed but not entered, so the boss is the only enemy that can be
	// counted.
	Room* room = Play(RoomDocument({Phase({HiddenPair()})}), "Room_1_10");
	Frames(2);
	room->StartSpawner();
	// One frame is enough: unlike the wave monsters, the boss does not wait for an effect.
	Frames(1);
	const std::vector<UnitActor*> enemies = Enemies();
	ASSERT_EQ(enemies.size(), 1u) << "the boss, at once";
	UnitActor* boss = enemies.front();
	EXPECT_EQ(boss->GetTableUnitData()->Key(), "Unit_105");
	EXPECT_EQ(boss->GetLevel(), 10);
	EXPECT_NEAR(Vector3::Distance(boss->GetPosition(), {0, 3, 0}), 0.0f, 0.05f);
	EXPECT_EQ(UIManager::Instance()->HealthBarTarget(), boss);

	boss->DeadForGood(hero);
	Frames(2);
	EXPECT_EQ(UIManager::Instance()->HealthBarTarget(), nullptr) << "off the bar when it falls";
	Seconds(2.0);
	EXPECT_TRUE(Enemies().empty()) << "one boss";
}

TEST_F(RoomTest, ANextRoomThatCannotBeBuiltEndsTheRunWithItsResult)
{
	StartGame();
	// Room 2 of chapter 1 plays this template; here it cannot be made.
	const std::string broken = RoomManager::kFolder + Table::Room::GetData(1, 2)->prefab();
	// A builder that returns null takes the place of the next room's template, so only the making
	// of that room fails and the rest of the run is real.
	Engine::Templates::RegisterBuilder(broken, [](Engine::Transform*) { return nullptr; });
	// Builders stay registered beyond this test. Removing this one in a destructor also covers an
	// ASSERT that leaves the test early.
	struct Restore
	{
		std::string path;
		~Restore() { Engine::Templates::RemoveBuilder(path); }
	} restore{broken};
	Room* room = Play(RoomDocument(OneSlime()));
	Frames(2);
	KillEnemies();
	Seconds(1.0);
	ASSERT_TRUE(room->GetRoomEscape()->IsOpen());
	// Capturing starts only now, so the messages counted are those of the walk through the exit.
	Engine::LogCapture log;
	Walk({0, 6, 0});
	EXPECT_TRUE(log.Contains("room Room_1_2 could not be built: the run ends in the room it is in"));
	EXPECT_EQ(log.Count("[Result] lose"), 1);
	EXPECT_NE(dynamic_cast<UIGameResultPopup*>(UIPopupManager::Instance()->Current()), nullptr)
	    << "the run has its result, and the result a way on";
	EXPECT_EQ(system->CurrentRoom(), room);
}

TEST_F(RoomTest, LeavingTheChaptersLastRoomWinsOnceAndKeepsTheRoomOnScreen)
{
	StartGame();
	Recorder& recorder = Record();
	Engine::LogCapture log;
	manager->RoomNumber = 30;
	// Without phases there is nothing to kill: the room clears by itself, and one second is enough
	// for the exit to open.
	Room* room = Play(RoomDocument());
	Seconds(1.0);
	// A second unit of the hero's side walks in with the hero, in the same physics step.
	ASSERT_NE(UtilUnit::Spawn("Unit_101", 1, Team::Player1, {0, 6, 0}), nullptr);
	Walk({0, 6, 0});
	EXPECT_EQ(system->CurrentRoom(), room) << "the cleared last room stays current";
	EXPECT_TRUE(room->GetGameObject()->IsActiveInHierarchy());
	EXPECT_EQ(log.Count("[Result] win"), 1);
	EXPECT_NE(dynamic_cast<UIGameResultPopup*>(UIPopupManager::Instance()->Current()), nullptr) << "the win form shows";
	EXPECT_EQ(recorder.Count("ROOM_CLEARED"), 1) << "the room is left once";
	EXPECT_EQ(manager->RoomNumber, 31) << "and not past a room";
	// Steps off the exit and onto it again, which sets off its trigger area once more after the
	// win.
	Walk({0, -4, 0});
	Walk({0, 6, 0});
	EXPECT_EQ(log.Count("[Result] win"), 1) << "a chapter is won once";
}

TEST_F(RoomTest, AHeroWhoFallsLosesTheRoomAndNoLaterPhaseSpawns)
{
	StartGame();
	Engine::LogCapture log;
	Room* room = Play(RoomDocument(TwoPhases()));
	Frames(2);
	hero->DeadForGood(nullptr);
	Frames(2);
	EXPECT_EQ(log.Count("[Result] lose"), 1);
	EXPECT_NE(dynamic_cast<UIGameResultPopup*>(UIPopupManager::Instance()->Current()), nullptr)
	    << "the lose form shows";
	EXPECT_EQ(room->GetLocationManager()->CurrentPhaseId(), 0);
	// The three are the first phase's monsters, still alive; a second phase would have raised the
	// number or moved the phase id.
	EXPECT_EQ(Enemies().size(), 3u) << "the hidden group of phase 2 never comes";
	EXPECT_FALSE(room->GetRoomEscape()->IsOpen());
	EXPECT_TRUE(Room::IsRoomPlaying) << "a lost room stays playing";
}

TEST_F(RoomTest, AHeroWhoFallsAfterWinningTheRoomLosesAndNoHeartRaisesIt)
{
	StartGame();
	Engine::LogCapture log;
	Play(RoomDocument(OneSlime()));
	Frames(2);
	KillEnemies();
	// The room is won, but its exit needs 0.8 s to open. The hero falls inside that gap, with the
	// fight over and the room not yet left.
	Frames(2);
	ASSERT_FALSE(Room::IsRoomPlaying);
	hero->DeadForGood(nullptr);
	hero->TakeHeal(hero, 60);
	Frames(2);
	EXPECT_EQ(hero->CurrentHp(), 0) << "a heal reaching the fallen does nothing";
	EXPECT_EQ(log.Count("[Result] lose"), 1);
	EXPECT_NE(dynamic_cast<UIGameResultPopup*>(UIPopupManager::Instance()->Current()), nullptr);
	// Long enough for the won room's exit to fall due, so a second result set off by it would show
	// in the log.
	Seconds(1.0);
	EXPECT_EQ(log.Count("[Result] lose"), 1) << "one result";
}

TEST_F(RoomTest, TheRoomTimerCountsRealSecondsBegunWhateverTheTimeScale)
{
	StartGame();
	Room* room = system->CurrentRoom();
	// With the scale at zero game time stands still, so the timer can only advance by real time.
	Engine::Time::SetTimeScale(0.0f);
	// 150 frames are 2.5 s: two seconds are full and the third has begun, hence 3.
	Seconds(2.5);
	EXPECT_FLOAT_EQ(room->roomStayedTimeSeconds, 3.0f);
	Engine::Time::SetTimeScale(1.0f);
}

// One row of the chapter test: the chapter found in the preferences and the one the run must play
// instead.
struct ChapterCase
{
	int stored;
	int played;
};

class RoomChapterTest : public RoomTest, public ::testing::WithParamInterface<ChapterCase>
{
};

TEST_P(RoomChapterTest, AStoredChapterWithoutRoomsIsPlayedAsTheNearestChapterThatHasThem)
{
	const ChapterCase test = GetParam();
	// Written before StartGame, because the game reads the chapter while it starts.
	Engine::Preferences::SetInt("user.chapter", test.stored);
	Engine::LogCapture log;
	StartGame();
	ASSERT_NE(system->CurrentRoom(), nullptr);
	EXPECT_EQ(system->CurrentRoom()->GetTableRoomData()->chapter(), test.played);
	EXPECT_EQ(Engine::Preferences::GetInt("user.chapter", 0), test.played) << "every reader of the run agrees";
	// Compares two truth values, so the message must appear when the chapter was replaced and must
	// be absent when it was kept, as with {3, 3}.
	EXPECT_EQ(log.Contains("\"user.chapter\" holds " + std::to_string(test.stored)), test.stored != test.played);
}

// Values below the first chapter go up to 1, 9 comes down to 4, and 3 has rooms and stays.
INSTANTIATE_TEST_SUITE_P(StoredChapters, RoomChapterTest,
                         ::testing::Values(ChapterCase{0, 1}, ChapterCase{-3, 1}, ChapterCase{9, 4},
                                           ChapterCase{3, 3}));

TEST_F(RoomTest, TheHerosSpawnerPutsMonstersOnTheMeshNearItAfterTheEffect)
{
	StartGame();
	Room* room = Play(RoomDocument(OneSlime()));
	Frames(2);
	MonsterSpawner* spawner = room->Spawner();
	ASSERT_NE(spawner, nullptr);
	const int before = UnitManager::Instance()->GetUnitCount(Team::Player2);
	spawner->Spawn("Unit_102", 3);
	Seconds(0.3);
	EXPECT_EQ(UnitManager::Instance()->GetUnitCount(Team::Player2), before) << "the effect shows for 0.33 s first";
	// 0.3 s is 18 frames and 0.07 s adds 4, so the second look comes at about 0.367 s, just past
	// the 0.33 s of the effect.
	Seconds(0.07);
	const std::vector<UnitActor*> enemies = Enemies();
	ASSERT_EQ(static_cast<int>(enemies.size()), before + 1);
	// The newest unit is the last in registry order, so back() is the monster just spawned and not
	// the slime placed in the room.
	const float distance = Vector3::Distance(enemies.back()->GetPosition(), hero->GetPosition());
	// The bounds are widened by maxDistance on both sides, which leaves room for a drawn point
	// being moved onto the mesh.
	EXPECT_GE(distance, spawner->minRadius - spawner->maxDistance);
	EXPECT_LE(distance, spawner->maxRadius + spawner->maxDistance);
	EXPECT_EQ(enemies.back()->GetLevel(), 3);

	// Far off the floor every draw misses the mesh: nothing comes.
	spawner->minRadius = spawner->maxRadius = 40.0f;
	// Every point 40 units from the hero lies outside a 10 by 14 floor. One second is three times
	// the effect's length, so a monster that was coming would be there.
	spawner->Spawn("Unit_102", 1);
	Seconds(1.0);
	EXPECT_EQ(static_cast<int>(Enemies().size()), before + 1);
}
