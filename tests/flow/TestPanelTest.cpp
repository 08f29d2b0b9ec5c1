/*
 * Drives the developer panel, the statistics overlay and the listener that tells a human from a
 * possible bot. Most tests start the game scene with the test mode on or off, take the panel or
 * the hero from it, and call a command or play scripted input. Frames then run, and the units,
 * flags, texts or reports are checked. The test mode is a static flag read while the scene is set
 * up, so it has to be set before the load. The overlay can also be fed frame times by hand,
 * without a game.
 */
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "Korvo/DB/Table.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Platform.h"
#include "engine/ui/DevPanels.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/MonsterSpawner.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UtilPlayer.h"
#include "game/combat/units/UtilUnit.h"
#include "game/flow/analytics/PlayerDistanceTraveledListener.h"
#include "game/flow/app/Game.h"
#include "game/flow/app/GameScenes.h"
#include "game/flow/dev/GUICheat.h"
#include "game/flow/dev/UIStatistics.h"
#include "game/flow/run/GameManager.h"
#include "game/flow/run/GameSystem.h"
#include "game/flow/save/PersistentData.h"
#include "game/flow/ui/UIAbilityChoiceElement.h"
#include "game/flow/ui/UIAbilityChoicePopup.h"
#include "game/flow/ui/UIMonsterElement.h"
#include "game/flow/ui/UIPopupManager.h"

using namespace Engine;
using Korvo::Table::Table;

namespace
{
/// The "Game" scene on an offscreen phone display, in the test mode or not, with a floor to walk
/// on and the hero made as the game makes it.
class TestPanelTest : public OffscreenFlowTest
{
protected:
	/// Loads the game scene with the test mode as given, then the floor and the hero.
	void StartGame(bool testMode)
	{
		// Set before the load: whether the panel is made and the overlay stays depends on it
		// during set-up.
		AppLaunch::TEST_ENABLED = testMode;
		ASSERT_TRUE(SceneManager::LoadSceneNow("Game"));
		Game::Instance()->Init();
		// The hero exists only after Init. Each call replaces the pointer, as a new scene brings a
		// new hero.
		hero = GameSystem::Instance()->Player();
		ASSERT_NE(hero, nullptr);
	}

	// Looked up on each call and null when there is none, which is how the tests see that no panel
	// was made.
	static GUICheat* Panel() { return Runtime::Instance().FindObjectOfType<GUICheat>(); }
	static UIStatistics* Statistics() { return Runtime::Instance().FindObjectOfType<UIStatistics>(); }
	// Plain pointers taken at this moment; they are good for comparing and reading while the units
	// live.
	static std::vector<UnitActor*> Monsters()
	{
		std::vector<UnitActor*> monsters;
		for (const Ref<UnitActor>& unit : UnitManager::Instance()->GetUnitGroup(Team::Player2))
			monsters.push_back(unit.Get());
		return monsters;
	}
	// Installs a new script as the input source in place of the last one. The reference returned
	// relies on the input system sharing ownership of it.
	static ScriptedInput& Script()
	{
		auto script = std::make_shared<ScriptedInput>();
		Input::Instance().SetSource(script);
		return *script;
	}

	HeroActor* hero = nullptr;
};
} // namespace

TEST_F(TestPanelTest, TheLaunchPanelHidesItselfAndTakesTheTestRunOnlyWhenTheProgramAsksForIt)
{
	for (const bool requested : {false, true})
	{
		// Cleared in each round, so a true can come only from the request.
		AppLaunch::TEST_ENABLED = false;
		AppLaunch::testModeRequested = requested;
		AppLaunch* launch = GameObject::Create("AppLaunch")->AddComponent<AppLaunch>();
		EXPECT_FALSE(launch->IsActive()) << "the title never waits on it";
		EXPECT_EQ(AppLaunch::TEST_ENABLED, requested);
	}
}

TEST_F(TestPanelTest, OnlyTheTestModeGetsThePanelUnderThePopupCanvasAndTheStatistics)
{
	// Without the test mode first, then a second start in the same test with it: the flag alone
	// makes the difference.
	StartGame(false);
	EXPECT_EQ(Panel(), nullptr);
	EXPECT_EQ(Statistics(), nullptr) << "the overlay hid itself";
	EXPECT_FALSE(DevPanels::Any());

	StartGame(true);
	GUICheat* panel = Panel();
	ASSERT_NE(panel, nullptr);
	EXPECT_EQ(panel->GetTransform()->GetParent(), GameHierachy::CanvasPopup());
	EXPECT_NE(Statistics(), nullptr);
	EXPECT_TRUE(DevPanels::Any());
}

TEST_F(TestPanelTest, InitListsTheMonstersInTableOrderAndHidesTheSlotsLeftOver)
{
	StartGame(true);
	GUICheat* panel = Panel();
	ASSERT_NE(panel, nullptr);
	std::vector<std::string> expected;
	// The expected list follows the table's own order and leaves out the hero's row, so both
	// content and order are compared.
	for (const auto& [key, row] : *Table::Unit::GetDictionary())
		if (key != "Unit_1")
			expected.push_back(key);
	std::vector<std::string> listed;
	for (const auto* row : panel->tableDatas)
		listed.push_back(row->Key());
	EXPECT_EQ(listed, expected) << "every row but the hero's";
	// There must be more slots than monsters, or the loop would never meet a slot that has to be
	// hidden.
	ASSERT_GT(panel->uiElement.size(), expected.size());
	for (size_t i = 0; i < panel->uiElement.size(); ++i)
	{
		const UIMonsterElement& element = panel->uiElement[i];
		EXPECT_EQ(element.active, i < expected.size()) << i;
		if (element.active)
		{
			EXPECT_EQ(element.TableUnitData(), panel->tableDatas[i]);
			EXPECT_NE(element.image, nullptr) << "a picture of the monster";
		}
	}

	LogCapture log;
	// Now there are fewer slots than monsters: the three are all used and the rest is reported as
	// a count in the log.
	panel->uiElement.resize(3);
	panel->Init();
	EXPECT_TRUE(panel->uiElement[2].active);
	EXPECT_TRUE(log.Contains(std::to_string(expected.size() - 3) + " monsters of the Unit table have no button"));
}

TEST_F(TestPanelTest, TheTypedLevelIsAWholeNumberOrZero)
{
	// Spaces around the number and a sign are accepted. Anything left over after the digits gives
	// 0, as in "2.5" and "7x", and so does a number too large for an int.
	const struct
	{
		const char* text;
		int level;
	} cases[] = {{"3", 3},   {" 12 ", 12}, {"+4", 4}, {"-2", -2},        {"", 0},
	             {"abc", 0}, {"2.5", 0},   {"7x", 0}, {"99999999999", 0}};
	for (const auto& c : cases)
		EXPECT_EQ(UIMonsterElement::ParseLevel(c.text), c.level) << "'" << c.text << "'";
}

TEST_F(TestPanelTest, AMonsterButtonSpawnsItsMonsterNearTheHeroAtTheTypedLevel)
{
	StartGame(true);
	GUICheat* panel = Panel();
	ASSERT_NE(panel, nullptr);
	const UIMonsterElement& slime = panel->uiElement[0];
	ASSERT_EQ(slime.TableUnitData()->Key(), "Unit_101");
	hero->RemoveActiveSkill("Skill_101"); // the monsters are counted: none may fall to the hero's fire

	Frames(2); // the room's own first groups
	// The room's own monsters are remembered so that the spawned ones can be told apart later.
	const std::vector<UnitActor*> placed = Monsters();
	const size_t before = placed.size();
	// The text is read at the click, so two clicks give two levels: 3, and 0 for the text that is
	// no number.
	panel->input = "3";
	slime.OnClick();
	panel->input = "not a level";
	slime.OnClick();
	EXPECT_EQ(Monsters().size(), before) << "the hero's spawner shows its effect first";
	// 24 frames, 0.4 s, is enough for the effect to end and the monsters to appear.
	Frames(24);
	std::vector<UnitActor*> monsters = Monsters();
	// Removes the monsters that stood there before, which leaves the two from the button.
	std::erase_if(monsters, [&placed](UnitActor* monster) { return std::ranges::count(placed, monster) > 0; });
	ASSERT_EQ(monsters.size(), 2u);
	const MonsterSpawner* spawner = hero->GetComponent<MonsterSpawner>();
	ASSERT_NE(spawner, nullptr);
	std::vector<int> levels;
	for (UnitActor* monster : monsters)
	{
		EXPECT_EQ(monster->GetTableUnitData()->Key(), "Unit_101");
		EXPECT_EQ(monster->GetTeam(), Team::Player2);
		levels.push_back(monster->GetLevel());
		const float distance = Vector3::Distance(monster->GetPosition(), hero->GetPosition());
		// The spawn radius lies between minRadius and maxRadius, and the final place may differ
		// from the chosen one by maxDistance, so the ring is widened by that much on both sides.
		EXPECT_GE(distance, spawner->minRadius - spawner->maxDistance);
		EXPECT_LE(distance, spawner->maxRadius + spawner->maxDistance) << "in the spawner's ring around the hero";
	}
	// The order within the team is not part of the promise, so the levels are sorted before
	// comparing.
	std::sort(levels.begin(), levels.end());
	EXPECT_EQ(levels, (std::vector<int>{0, 3}));

	LogCapture log;
	// Without a tagged player the button has no spawner to use: it logs the reason and spawns
	// nothing.
	UnitManager::Instance()->SetTagAs("Player", nullptr);
	slime.OnClick();
	Frames(24);
	EXPECT_EQ(Monsters().size(), before + 2);
	EXPECT_TRUE(log.Contains("no hero with a monster spawner to spawn Unit_101 near"));
}

TEST_F(TestPanelTest, TogglesLockTheLifeCycleAndSetTheHerosFlagsAndFadeThePanel)
{
	StartGame(true);
	GUICheat* panel = Panel();
	ASSERT_NE(panel, nullptr);
	GameSystem* system = GameSystem::Instance();

	panel->OnClick_lockGameLifeCycle(true);
	EXPECT_TRUE(system->lockGameLifeCycle);
	panel->OnClick_lockGameLifeCycle(false);
	EXPECT_FALSE(system->lockGameLifeCycle);

	panel->OnClick_MakePlayerInvincible(true);
	EXPECT_TRUE(hero->isInvincible);
	// Read after the flag is set, so the blow of 50 is the only thing that could change it.
	const int hp = hero->CurrentHp();
	hero->TakeDamage(nullptr, 50, false, false, false);
	EXPECT_EQ(hero->CurrentHp(), hp) << "an invincible hero takes no damage";
	panel->OnClick_MakePlayerInvincible(false);
	EXPECT_FALSE(hero->isInvincible);

	panel->OnClick_MakePlayerIncapacitate(true);
	EXPECT_TRUE(hero->isIncapacitate);
	panel->OnClick_MakePlayerIncapacitate(false);
	EXPECT_FALSE(hero->isIncapacitate);

	panel->OnClick_Hide(true);
	EXPECT_TRUE(panel->toggleHide) << "the check mark shows";
	// Group A vanishes completely, while group B stays at a tenth and so remains faintly visible.
	EXPECT_FLOAT_EQ(panel->groupA->alpha, 0.0f);
	EXPECT_FLOAT_EQ(panel->groupB->alpha, 0.1f);
	panel->OnClick_Hide(false);
	EXPECT_FALSE(panel->toggleHide);
	EXPECT_FLOAT_EQ(panel->groupA->alpha, 1.0f);
	EXPECT_FLOAT_EQ(panel->groupB->alpha, 1.0f);
}

TEST_F(TestPanelTest, InitAppliesTheLockToggleAtOnceAndShowsTheHerosFlags)
{
	StartGame(true);
	GUICheat* panel = Panel();
	ASSERT_NE(panel, nullptr);
	EXPECT_FALSE(GameSystem::Instance()->lockGameLifeCycle);
	EXPECT_FALSE(panel->toggleInvincible);

	// The values flow in opposite directions in Init: the lock goes from the panel to the game,
	// the two flags from the hero to the panel.
	panel->toggleLockProcessing = true;
	hero->SetInvincible(true);
	hero->isIncapacitate = true;
	panel->Init();
	EXPECT_TRUE(GameSystem::Instance()->lockGameLifeCycle);
	EXPECT_TRUE(panel->toggleInvincible);
	EXPECT_TRUE(panel->toggleIncapacitate);
}

TEST_F(TestPanelTest, ThePanelsWidgetsRunItsCommands)
{
	StartGame(true);
	GUICheat* panel = Panel();
	ASSERT_NE(panel, nullptr);
	// Level 4 is what marks the spawned monster among the room's own below.
	panel->input = "4";
	Frames(2);
	// Where the panel draws them on the 540 x 960 screen (y from the bottom): the "Invincible"
	// check box and the first monster button.
	Script().Click({148, 960 - 44}, 0.0).Click({40, 960 - 110}, 0.2);
	// One second covers both clicks, the second at 0.2 s, and the spawn effect after it.
	Frames(60);
	EXPECT_TRUE(panel->toggleInvincible);
	EXPECT_TRUE(hero->isInvincible);
	// The room's own monsters are of its level; the spawned one is of the typed level.
	std::vector<UnitActor*> spawned = Monsters();
	// Drops every monster of another level, so exactly the one from the button may remain.
	std::erase_if(spawned, [](UnitActor* monster) { return monster->GetLevel() != 4; });
	ASSERT_EQ(spawned.size(), 1u);
	EXPECT_EQ(spawned[0]->GetTableUnitData()->Key(), "Unit_101");
}

TEST_F(TestPanelTest, ThePanelLeavesTheFirstCardOfTheChoiceToThePointer)
{
	StartGame(true);
	Frames(2);
	GameManager* manager = GameManager::Instance();
	// Gives exactly the experience that level 1 needs, which raises the level and opens the choice
	// of abilities.
	manager->UserExp(static_cast<float>(UtilPlayer::FindNeedExp(1)));
	Frames(2);
	// A Ref is used because the popup is destroyed by the choice: it turns false then, where a
	// plain pointer would dangle.
	const Ref<UIAbilityChoicePopup> popup = dynamic_cast<UIAbilityChoicePopup*>(UIPopupManager::Instance()->Current());
	ASSERT_TRUE(popup);
	AbilityData* offered = popup->uiElements[0]->AbilityData();
	// The level is noted before the click, since choosing the card changes the same data object.
	const int level = offered->Level;
	const auto* card = static_cast<const RectTransform*>(popup->uiElements[0]->GetTransform());
	// Corners 0 and 2 are opposite each other, so their mean x is the middle of the card, and the
	// y of corner 2 is its upper edge.
	const auto corners = card->GetWorldCorners();
	// The card's upper edge, nearest the panel.
	Script().Click({(corners[0].x + corners[2].x) * 0.5f, corners[2].y - 4.0f}, 0.0);
	Frames(4);
	EXPECT_FALSE(popup) << "the click reached the card";
	EXPECT_EQ(offered->Level, level + 1);
}

TEST_F(TestPanelTest, FrameSamplesShowBestAverageAndWorstAndStartAfresh)
{
	UIStatistics* statistics = GameObject::Create("Statistics")->AddComponent<UIStatistics>();
	// Passes frame times straight to the overlay, so the result does not depend on how fast the
	// test runs.
	const auto Feed = [&](float seconds, int count)
	{
		for (int i = 0; i < count; ++i)
			statistics->CountFrame(seconds);
	};
	// Fractions of a power of two add up without error, so each case ends exactly on a full second
	// and the next starts empty. With 32 fast and 16 slow frames, the average is 48 per second, or
	// 1000 / 48 = 20.8 ms, shown as 21.
	const struct
	{
		UIStatistics::DisplayMode mode;
		int fast, slow; // frames of 1/64 s, then of 1/32 s: one second in all
		const char *best, *average, *worst;
	} cases[] = {
	    {UIStatistics::DisplayMode::FPS, 64, 0, "64", "64", "64"},
	    {UIStatistics::DisplayMode::FPS, 32, 16, "64", "48", "32"},
	    {UIStatistics::DisplayMode::MS, 32, 16, "16", "21", "31"},
	    {UIStatistics::DisplayMode::MS, 0, 32, "31", "31", "31"},
	};
	for (const auto& c : cases)
	{
		statistics->displayMode = c.mode;
		Feed(1.0f / 64.0f, c.fast);
		Feed(1.0f / 32.0f, c.slow);
		EXPECT_EQ(statistics->fpsBest, c.best) << c.fast << "+" << c.slow;
		EXPECT_EQ(statistics->fpsAvg, c.average) << c.fast << "+" << c.slow;
		EXPECT_EQ(statistics->fpsWorst, c.worst) << c.fast << "+" << c.slow;
	}

	statistics->displayMode = UIStatistics::DisplayMode::FPS;
	// Sets the text back to the placeholder, so the loop can see when a new result is written.
	statistics->fpsBest = "-";
	// 1/60 is not exact in binary, so 60 frames may fall just short of a second; one more frame is
	// allowed for.
	for (int frame = 0; frame < 61 && statistics->fpsBest == "-"; ++frame)
		statistics->CountFrame(1.0f / 60.0f);
	EXPECT_EQ(statistics->fpsBest, "60") << "a second of even frames";
	EXPECT_EQ(statistics->fpsAvg, "60");
	EXPECT_EQ(statistics->fpsWorst, "60");
}

TEST_F(TestPanelTest, WholeNumbersRoundHalvesAwayFromZeroAndShowNoEndlessRate)
{
	// Halves go away from zero on both sides: 59.5 to 60 and -2.5 to -3. A value that is not
	// finite, as a rate over no time would be, shows as a dash.
	const struct
	{
		double value;
		const char* text;
	} cases[] = {{59.5, "60"},
	             {60.49, "60"},
	             {0.4, "0"},
	             {-2.5, "-3"},
	             {std::numeric_limits<double>::infinity(), "-"},
	             {std::numeric_limits<double>::quiet_NaN(), "-"}};
	for (const auto& c : cases)
		EXPECT_EQ(UIStatistics::Whole(c.value), c.text) << c.value;
}

TEST_F(TestPanelTest, DamageIsSampledEverySampleRateFramesWhileEnemiesAreLeft)
{
	StartGame(true);
	UIStatistics* statistics = Statistics();
	ASSERT_NE(statistics, nullptr);
	GameManager* manager = GameManager::Instance();
	// The damage is the test's own: the hero holds its fire.
	GameSystem::Instance()->Player()->RemoveActiveSkill("Skill_101");
	// Far from the hero: it stays alive.
	UnitActor* slime = UtilUnit::Spawn("Unit_101", 1, Team::Player2, {10, 10, 0});
	ASSERT_NE(slime, nullptr);
	const int batch = statistics->sampleRate + 10; // one sample per batch

	const struct
	{
		int damage;
		const char *cur, *avg, *max;
	} samples[] = {{30, "30", "30", "30"}, {10, "10", "20", "30"}, {5, "5", "15", "30"}};
	// The damage gathered since the last sample is taken and set to 0. The average runs over all
	// samples: 30, then 40 / 2 = 20, then 45 / 3 = 15, while the highest stays 30.
	for (const auto& sample : samples)
	{
		manager->accDamage = sample.damage;
		Frames(batch);
		EXPECT_EQ(statistics->cur, sample.cur);
		EXPECT_EQ(statistics->avg, sample.avg) << "integer division";
		EXPECT_EQ(statistics->max, sample.max);
		EXPECT_EQ(manager->accDamage, 0) << "taken";
	}

	UnitManager::Instance()->KillAll(Team::Player2, nullptr);
	// Set after the kill, so that nothing the kill adds can mix with it. It must stay untouched,
	// and the shown sample stays the last one.
	manager->accDamage = 7;
	Frames(batch);
	EXPECT_EQ(manager->accDamage, 7) << "no sample without enemies";
	EXPECT_EQ(statistics->cur, "5");
}

TEST_F(TestPanelTest, TheOverlayOutsideTheGameSceneSamplesNothing)
{
	AppLaunch::TEST_ENABLED = true;
	UIStatistics* statistics = GameObject::Create("Statistics")->AddComponent<UIStatistics>();
	// Long enough for two samples if there were a run to take them from.
	Frames(statistics->sampleRate * 2 + 5);
	EXPECT_EQ(statistics->cur, "-") << "no run's damage to take";
	EXPECT_NE(statistics->fpsAvg, "-") << "frames are still counted";
}

TEST_F(TestPanelTest, AHeroThatWalksFarEnoughTellsAHumanOnce)
{
	// Attached before the start, so reports from the set-up are caught too.
	Recorder& recorder = Record();
	StartGame(false);
	ASSERT_NE(hero->GetComponent<PlayerDistanceTraveledListener>(), nullptr);
	Frames(30);
	EXPECT_EQ(recorder.Count("DETECT_HUMAN_BEHAVIOR"), 0) << "standing still";

	// Holds the key for 1 s; 70 frames run a little past its release, so the whole walk is
	// counted.
	Script().Hold({KeyCode::D}, 0.0, 1.0);
	Frames(70);
	EXPECT_GT(hero->distanceTraveled, 1.0f);
	EXPECT_FALSE(PersistentData::IS_POSSIBLE_BOT());
	EXPECT_EQ(recorder.Count("DETECT_HUMAN_BEHAVIOR"), 1);
	// Besides the event, the bot property itself is sent again, now as NO.
	const auto property = std::find_if(recorder.entries.begin(), recorder.entries.end(),
	                                   [](const Sent& sent) { return sent.name == "IS_POSSIBLE_BOT"; });
	ASSERT_NE(property, recorder.entries.end());
	EXPECT_EQ(std::get<std::string>(property->params[0].value), "NO");
	EXPECT_EQ(hero->GetComponent<PlayerDistanceTraveledListener>(), nullptr) << "it removed itself";

	// Makes the player a possible bot again, to show that the silence on the second walk comes
	// from the removed listener and not from the stored flag.
	PersistentData::IS_POSSIBLE_BOT(true);
	Script().Hold({KeyCode::A}, 0.0, 1.0);
	Frames(70);
	EXPECT_EQ(recorder.Count("DETECT_HUMAN_BEHAVIOR"), 1) << "once";
}

TEST_F(TestPanelTest, TheListenerFiresAtTheMinimumDistanceAndOnlyForAPossibleBot)
{
	// The limit of 1 is included: 0.99 reports nothing and 1.0 does.
	const struct
	{
		float distance;
		bool reported;
	} cases[] = {{0.0f, false}, {0.99f, false}, {1.0f, true}, {5.0f, true}};
	for (const auto& c : cases)
	{
		// Set back each round and before the start, because a reported case leaves it false and
		// the next hero would get no listener.
		PersistentData::IS_POSSIBLE_BOT(true);
		Recorder& recorder = Record();
		StartGame(false);
		// Written directly, so that the limit can be met exactly, which walking could not do.
		hero->distanceTraveled = c.distance;
		Frames(2);
		EXPECT_EQ(recorder.Count("DETECT_HUMAN_BEHAVIOR"), c.reported ? 1 : 0) << c.distance;
		EXPECT_EQ(PersistentData::IS_POSSIBLE_BOT(), !c.reported) << c.distance;
		// Drops the event system with this round's recorder, so the next round counts from zero.
		LogEventSystem::Release();
	}

	// The last case, 5.0, was reported and left the flag false, so this start meets a known human.
	StartGame(false);
	EXPECT_EQ(hero->GetComponent<PlayerDistanceTraveledListener>(), nullptr) << "a known human gets no listener";
}
