/*
 * Follows the permanent upgrades from stored levels and gold, through the popup that sells them,
 * to the stat bonuses the hero receives. The first tests check the arithmetic of levels, values
 * and prices and the bundle built from them. The later ones open the popup in a running game and
 * click its buttons or broadcast purchase messages. Levels and gold live in the preferences, so a
 * test writes them before the game starts and reads them back after each action.
 */
#include <string>
#include <vector>

#include "Korvo/DB/Table.h"
#include "ScreenFixture.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/platform/Preferences.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UtilUnit.h"
#include "game/flow/run/EventManager.h"
#include "game/flow/run/GameManager.h"
#include "game/flow/run/UtilUpgrade.h"
#include "game/flow/save/PersistentData.h"
#include "game/flow/save/UtilPrefs.h"
#include "game/flow/ui/UIPopupManager.h"
#include "game/flow/ui/UIUpgradePopup.h"

using Korvo::Table::Table;
using Korvo::Table::TableUpgradeData;

namespace
{
const TableUpgradeData* Row(const char* key)
{
	return Table::Upgrade::GetData(key);
}

class UpgradeTest : public ScreenTest
{
protected:
	void TearDown() override
	{
		// One test loads its own Upgrade_2 row. Dropping the table keeps that row out of the tests
		// that follow.
		Table::Upgrade::Unload();
		ScreenTest::TearDown();
	}

	/// The second game on the device, with the gold given: the popup opens over it.
	UIUpgradePopup* OpenAfterAFinishedGame(int gold)
	{
		// The finished game and the gold must be stored before StartGame, because the popup opens
		// during the start and shows what it finds then.
		PersistentData::FAIL_COUNT(1);
		UtilPrefs::SetInt("user.gold", gold);
		StartGame();
		auto* popup = dynamic_cast<UIUpgradePopup*>(UIPopupManager::Instance()->Current());
		// An ASSERT cannot be used in a function that returns a value, so this one only records
		// the failure. Callers must check the pointer themselves before using it.
		EXPECT_NE(popup, nullptr);
		return popup;
	}
	static int Gold() { return *GameManager::Instance()->Gold; }
	// A missing text gives "(none)", so a comparison fails with a readable message instead of
	// dereferencing null.
	static std::string Text(const Engine::Ref<Engine::Text>& text) { return text ? text->GetText() : "(none)"; }
	// Builds a purchase message by hand, which lets a test reach the purchase handling without the
	// checks a row makes on its own click.
	static Upgrade Message(const TableUpgradeData* row)
	{
		Upgrade message;
		message.TableData = row;
		return message;
	}
};
} // namespace

TEST_F(UpgradeTest, ValuesAndPricesGrowWithTheLevel)
{
	// The copy keeps the key Upgrade_1, which is what ties it to the preference user.damageLv.
	const TableUpgradeData row = Variant(
	    *Row("Upgrade_1"),
	    {{"initValue", 5}, {"deltaValue", 2}, {"initCostValue", 100}, {"increaseCostValue", 0.5}, {"maxLevel", 10}});
	struct Case
	{
		int stored;
		int level;
		float value;
		int cost;
	};
	// Above level 0 the value is initValue + deltaValue * (level - 1): level 3 gives 5 + 2 * 2 =
	// 9, and level 0 gives 0. The price is initCostValue * (1 + increaseCostValue * (level - 1)):
	// level 3 gives 100 * 2 = 200, and level 0 gives 100 * 0.5 = 50. Stored -4 and 25 are read as
	// 0 and 10, and value and price follow the level as read.
	for (const Case c : {Case{0, 0, 0.0f, 50}, Case{1, 1, 5.0f, 100}, Case{2, 2, 7.0f, 150}, Case{3, 3, 9.0f, 200},
	                     Case{-4, 0, 0.0f, 50}, Case{25, 10, 23.0f, 550}})
	{
		UtilPrefs::SetInt("user.damageLv", c.stored);
		EXPECT_EQ(UtilUpgrade::GetLevel(&row), c.level) << "stored " << c.stored << ", read within 0 .. maxLevel";
		EXPECT_FLOAT_EQ(UtilUpgrade::GetValue(&row), c.value) << c.stored;
		EXPECT_EQ(UtilUpgrade::GetCost(&row), c.cost) << c.stored;
		EXPECT_EQ(UtilUpgrade::IsMaxLevel(&row), c.level == 10) << c.stored;
	}
	EXPECT_EQ(UtilUpgrade::GetLevel(nullptr), 0);
	EXPECT_EQ(UtilUpgrade::GetCost(nullptr), 0);
	// The copy differs from the row above in its key alone, so a level of 0 shows that the
	// preference is chosen by key.
	const TableUpgradeData other = Variant(row, {{"key", "Upgrade_9"}});
	EXPECT_EQ(UtilUpgrade::GetLevel(&other), 0) << "no preference for another key";

	// The limit holds on writing as well as on reading. The raw preference is read next, since
	// GetLevel would hide an excess.
	UtilUpgrade::SetLevel(&row, 40);
	EXPECT_EQ(UtilPrefs::GetInt("user.damageLv", 0), 10) << "never stored past the limit";
}

TEST_F(UpgradeTest, TheBoughtLevelsMakeOneBundleForTheHero)
{
	EXPECT_EQ(UtilUpgrade::CalcStats().Count(), 0u) << "nothing bought, nothing added";

	UtilPrefs::SetInt("user.damageLv", 3);
	UtilPrefs::SetInt("user.atkItvLv", 2);
	UtilPrefs::SetInt("user.healthLv", 1);
	const StatModifiers bundle = UtilUpgrade::CalcStats();
	struct Expected
	{
		StatsType stat;
		float value;
		StatModType type;
		int order;
		const char* source;
	};
	for (const Expected& e :
	     {Expected{StatsType::Damage, UtilUpgrade::GetValue(Row("Upgrade_1")), StatModType::Add, 100, "Upgrade_1"},
	      Expected{StatsType::AttackInterval, UtilUpgrade::GetValue(Row("Upgrade_2")), StatModType::Div, 500,
	               "Upgrade_2"},
	      Expected{StatsType::Health, UtilUpgrade::GetValue(Row("Upgrade_3")), StatModType::Add, 100, "Upgrade_3"}})
	{
		const auto* list = bundle.Find(e.stat);
		ASSERT_NE(list, nullptr) << e.source;
		// One modifier per stat: a second entry would apply the same upgrade twice.
		ASSERT_EQ(list->size(), 1u);
		EXPECT_EQ(list->front(), StatModifier(e.value, e.type, e.order, std::string(e.source)));
		// Guards the comparison above, which would also pass if the table gave a value of 0.
		EXPECT_GT(e.value, 0.0f);
	}

	// A cut of the whole interval (or more) would make the hero fire without pause: left out.
	Table::Upgrade::FromJson(
	    std::string_view(R"({"Upgrade_2": {"key": "Upgrade_2", "name": "Trigger Finger", "iconName": "x",
	    "maxLevel": 20, "initValue": 1.0, "deltaValue": 0.5, "initCostValue": 300, "increaseCostValue": 0.5}})"));
	// Capturing starts before CalcStats, which is expected to name the upgrade it leaves out.
	Engine::LogCapture log;
	const StatModifiers guarded = UtilUpgrade::CalcStats();
	EXPECT_FALSE(guarded.Contains(StatsType::AttackInterval));
	EXPECT_TRUE(guarded.Contains(StatsType::Damage));
	EXPECT_TRUE(log.Contains("Upgrade_2"));
}

TEST_F(UpgradeTest, EveryUpgradeOfTheTableHasALimitItsStatCanTake)
{
	for (std::string_view key : UtilUpgrade::kKeys)
	{
		const TableUpgradeData* row = Table::Upgrade::GetData(key);
		ASSERT_NE(row, nullptr) << key;
		ASSERT_GT(row->maxLevel(), 0) << key;
		// Tested at the last level, where the values are the furthest from their starting point.
		UtilUpgrade::SetLevel(row, row->maxLevel());
		EXPECT_GT(UtilUpgrade::GetValue(row), 0.0f) << key;
		EXPECT_GT(UtilUpgrade::GetCost(row), 0) << key;
	}
	EXPECT_LT(UtilUpgrade::GetValue(Row("Upgrade_2")), 1.0f) << "the attack interval keeps a pause at the last level";
	// A count of 3 also shows that no upgrade was left out by the guard on the attack interval.
	EXPECT_EQ(UtilUpgrade::CalcStats().Count(), 3u);
}

TEST_F(UpgradeTest, TheFirstGameOpensNoPopupAndALaterOneOpensItOverThePausedRoom)
{
	StartGame();
	EXPECT_EQ(UIPopupManager::Instance()->Current(), nullptr) << "no game finished yet";
	EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);

	// The first game has to be released before the helper starts another one.
	Game::Instance()->Release();
	UIUpgradePopup* popup = OpenAfterAFinishedGame(1234);
	ASSERT_NE(popup, nullptr);
	EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
	EXPECT_EQ(Text(popup->chapter), "CHAPTER 1");
	ASSERT_EQ(popup->uiElements.size(), 3u);
	for (const auto& element : popup->uiElements)
		EXPECT_FALSE(element->IsUnlocked());
	EXPECT_TRUE(popup->locked->IsActiveSelf()) << "every row locked: the unlock-all panel";
	EXPECT_FALSE(popup->unlocked->IsActiveSelf());

	EXPECT_EQ(Text(popup->gold), "0");
	Frames(12);
	// With the time scale at 0, a counter driven by game time would still show 0 here.
	const int halfway = std::stoi(Text(popup->gold));
	EXPECT_GT(halfway, 0);
	EXPECT_LT(halfway, 1234) << "counts up on real time while the game stands still";
	Frames(30);
	EXPECT_EQ(Text(popup->gold), "1234");
}

TEST_F(UpgradeTest, UnlockAllIsFreeThenARowsClickPaysItsPriceAndLevelsUp)
{
	UIUpgradePopup* popup = OpenAfterAFinishedGame(1234);
	ASSERT_NE(popup, nullptr);
	// Gives the gold counter time to reach its final number before the texts are compared.
	Frames(40);
	Screen("upgrade-all-locked");
	Click(popup->unlockAllButton.Get());
	for (const auto& element : popup->uiElements)
	{
		EXPECT_TRUE(element->IsUnlocked());
		EXPECT_EQ(Text(element->upgradeLevel), "Level 1");
	}
	EXPECT_EQ(Gold(), 1234);
	EXPECT_EQ(Text(popup->gold), "1234");
	EXPECT_FALSE(popup->locked->IsActiveSelf());
	EXPECT_TRUE(popup->unlocked->IsActiveSelf());

	UIUpgradeElement* damage = popup->uiElements[0].Get();
	EXPECT_EQ(Text(damage->upgradeName), Row("Upgrade_1")->name());
	EXPECT_NE(damage->boosterIcon->sprite, nullptr) << Row("Upgrade_1")->iconName();
	// Read before the click, because the purchase raises the level and with it the price.
	const int price = UtilUpgrade::GetCost(Row("Upgrade_1"));
	EXPECT_EQ(Text(damage->upgradePrice), std::to_string(price));
	Click(damage->button.Get());
	EXPECT_EQ(Gold(), 1234 - price);
	EXPECT_EQ(UtilUpgrade::GetLevel(Row("Upgrade_1")), 2);
	EXPECT_EQ(Text(damage->upgradeLevel), "Level 2");
	EXPECT_EQ(Text(popup->gold), std::to_string(1234 - price));
	Screen("upgrade");

	// Unlock-all never charges for a level already bought.
	popup->OnUnlockAllClick();
	EXPECT_EQ(Gold(), 1234 - price);
	EXPECT_EQ(UtilUpgrade::GetLevel(Row("Upgrade_1")), 2);
}

TEST_F(UpgradeTest, APurchaseTheGoldDoesNotCoverOrPastTheLimitOnlyFlashesTheGold)
{
	UtilPrefs::SetInt("user.damageLv", 1);
	UtilPrefs::SetInt("user.healthLv", Row("Upgrade_3")->maxLevel());
	const int price = UtilUpgrade::GetCost(Row("Upgrade_1"));
	// Enough for one purchase with 50 left over, which has to be less than the price of the next
	// level for the refusal below.
	UIUpgradePopup* popup = OpenAfterAFinishedGame(price + 50);
	ASSERT_NE(popup, nullptr);
	Frames(40);

	EventManager::Broadcast(Message(Row("Upgrade_1")));
	ASSERT_EQ(Gold(), 50);
	// A second message of the same click, sent before the gold changed: checked again, refused.
	EventManager::Broadcast(Message(Row("Upgrade_1")));
	EXPECT_EQ(Gold(), 50) << "the gold never goes below 0";
	EXPECT_EQ(UtilUpgrade::GetLevel(Row("Upgrade_1")), 2);
	// The flash shows once a frame has run. White has a green part of 1, so a value under 0.5
	// means the text has turned red.
	Frames(1);
	EXPECT_LT(popup->gold->color.g, 0.5f) << "flashes red";
	Frames(40);
	EXPECT_EQ(popup->gold->color, Engine::Color::White()) << "and back to white on real time";

	popup->uiElements[0]->OnClick();
	EXPECT_EQ(Gold(), 50) << "the row itself sends no row when the gold is short";

	UIUpgradeElement* health = popup->uiElements[2].Get();
	EXPECT_EQ(Text(health->upgradePrice), "MAX");
	EXPECT_FALSE(health->button->interactable);
	// Plenty of gold rules out the price as the reason for a refusal, which leaves the level
	// limit.
	UtilPrefs::SetInt("user.gold", 100000);
	EventManager::Broadcast(Message(Row("Upgrade_3")));
	EXPECT_EQ(UtilUpgrade::GetLevel(Row("Upgrade_3")), Row("Upgrade_3")->maxLevel());
	EXPECT_EQ(Gold(), 100000) << "nothing is bought past the limit";
}

TEST_F(UpgradeTest, ASlotTheTableHasNoRowForStaysHiddenAndOutOfTheLockedTest)
{
	// The popup's template with one slot more than the table has rows.
	Engine::Templates::RegisterBuilder(
	    "Prefab/UI/UIUpgradePopupWide",
	    [](Engine::Transform* parent)
	    {
		    Engine::GameObject* root = Engine::Templates::Instantiate("Prefab/UI/UIUpgradePopup", parent);
		    auto* popup = root->GetComponent<UIUpgradePopup>();
		    // The key appears nowhere but in the object's name, and the table has no Upgrade_4
		    // row.
		    Engine::GameObject* extra =
		        Engine::GameObject::CreateWith<Engine::RectTransform>("Upgrade_4", root->GetTransform());
		    auto* slot = extra->AddComponent<UIUpgradeElement>();
		    // The slot's other parts stay unset, so the popup must be able to open without
		    // touching them.
		    slot->unlocked = Engine::GameObject::Create("Unlocked", extra->GetTransform());
		    popup->uiElements.emplace_back(slot);
		    return root;
	    });
	// No finished game is stored, so the start opens no popup of its own and the wide one can be
	// opened by name.
	StartGame();
	auto* popup = UIPopupManager::Instance()->OpenPopup<UIUpgradePopup>("UIUpgradePopupWide", {});
	ASSERT_NE(popup, nullptr);
	ASSERT_EQ(popup->uiElements.size(), 4u);
	UIUpgradeElement* extra = popup->uiElements[3].Get();
	EXPECT_FALSE(extra->GetGameObject()->IsActiveSelf());
	EXPECT_EQ(extra->TableUpgradeData(), nullptr);
	EXPECT_TRUE(extra->unlocked->IsActiveSelf()) << "left as it was";
	EXPECT_TRUE(popup->locked->IsActiveSelf()) << "the three rows are locked; the empty slot does not count";
}

TEST_F(UpgradeTest, LevelsOfZeroOrLessBesideOpenedOnesCanStillBeUnlocked)
{
	// What an interrupted unlock or an edited store leaves: one row bought, the others locked.
	UtilPrefs::SetInt("user.damageLv", 2);
	UtilPrefs::SetInt("user.atkItvLv", -5);
	UIUpgradePopup* popup = OpenAfterAFinishedGame(700);
	ASSERT_NE(popup, nullptr);
	EXPECT_FALSE(popup->uiElements[1]->IsUnlocked());
	EXPECT_FALSE(popup->uiElements[2]->IsUnlocked());
	// One locked row is enough to offer the unlock and hold back the play button, even though
	// Upgrade_1 is already open.
	ASSERT_TRUE(popup->unlockAllButton->GetGameObject()->IsActiveInHierarchy()) << "a locked row can be opened";
	EXPECT_FALSE(popup->playButton->GetGameObject()->IsActiveInHierarchy());

	Click(popup->unlockAllButton.Get());
	EXPECT_EQ(UtilUpgrade::GetLevel(Row("Upgrade_1")), 2) << "a bought level stays";
	// The raw preference is read because GetLevel would show a negative level as 0. Counting up
	// from -5 would have stored -4.
	EXPECT_EQ(UtilPrefs::GetInt("user.atkItvLv", 0), 1) << "opened from below 0 at the first level";
	EXPECT_EQ(UtilPrefs::GetInt("user.healthLv", 0), 1);
	EXPECT_EQ(Gold(), 700) << "first levels are free";
	EXPECT_TRUE(popup->playButton->GetGameObject()->IsActiveInHierarchy());
}

TEST_F(UpgradeTest, UnlockAllAndAPurchaseAreEachOneWrite)
{
	UIUpgradePopup* popup = OpenAfterAFinishedGame(5000);
	ASSERT_NE(popup, nullptr);
	int writes = 0;
	// The hook refers to a local variable, so it must be removed before the test ends. The one
	// ASSERT comes before it is set, so no early return can leave it behind.
	Engine::Preferences::SetWriteHook([&writes] { ++writes; });
	popup->OnUnlockAllClick();
	EXPECT_EQ(writes, 1) << "three levels, one write: a kill keeps all or none";
	popup->uiElements[0]->OnClick();
	EXPECT_EQ(writes, 2) << "the price and the level it buys, one write";
	Engine::Preferences::SetWriteHook(nullptr);
	EXPECT_EQ(UtilUpgrade::GetLevel(Row("Upgrade_1")), 2);
	// At level 1 the growth part of the price is zero, which leaves initCostValue itself.
	EXPECT_EQ(Gold(), 5000 - static_cast<int>(Row("Upgrade_1")->initCostValue())) << "the price of level 1";
}

TEST_F(UpgradeTest, ClosingReportsTheLevelsThenGivesTheHeroWhatWasBought)
{
	Recorder& recorder = Record();
	UtilPrefs::SetInt("user.damageLv", 2);
	UtilPrefs::SetInt("user.atkItvLv", 1);
	UtilPrefs::SetInt("user.healthLv", 1);
	UIUpgradePopup* popup = OpenAfterAFinishedGame(0);
	ASSERT_NE(popup, nullptr);
	UnitActor* hero = UtilUnit::Spawn("Unit_1", 1, Team::Player1, Engine::Vector3::Zero());
	ASSERT_NE(hero, nullptr);
	// The hero is tagged before the popup closes, since closing is the moment the bonuses are
	// handed out.
	UnitManager::Instance()->SetTagAs("Player", hero);
	// The values before the bonus are kept because closing the popup changes the same hero in
	// place.
	const float damage = hero->stats.Damage();
	const int hp = hero->CurrentHp();

	Click(popup->playButton.Get());
	EXPECT_EQ(UIPopupManager::Instance()->Current(), nullptr);
	EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
	// Damage is at level 2, so the full value of that level is added once to the earlier figure.
	EXPECT_FLOAT_EQ(hero->stats.Damage(), damage + UtilUpgrade::GetValue(Row("Upgrade_1")));
	EXPECT_GT(hero->CurrentHp(), hp) << "the health level adds health";
	ASSERT_EQ(recorder.Count("PLAYER_BOOSTER_UPGRADED"), 1);
	for (const Sent& sent : recorder.entries)
		if (sent.name == "PLAYER_BOOSTER_UPGRADED")
		{
			// Checked first because the entries are then read by index. The levels start at index
			// 1 and are sent as text, so the number 2 would not match.
			ASSERT_GE(sent.params.size(), 6u);
			EXPECT_EQ(sent.params[1], (Engine::AnalyticsParameter{"BOOSTER_LEVEL_1", std::string("2")}));
			EXPECT_EQ(sent.params[2], (Engine::AnalyticsParameter{"BOOSTER_LEVEL_2", std::string("1")}));
		}
}
