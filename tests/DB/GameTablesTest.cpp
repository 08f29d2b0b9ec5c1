// Checks of the design data itself: every table loads cleanly, the rows have the key forms the game expects,
// and every reference from one table to another names a row that exists.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Korvo/DB/Table.h"
#include "common/ShippedTablesTest.h"
#include "engine/Log.h"

using namespace Korvo::Table;

namespace
{
// The capture lives as long as the fixture, so each test ends by asking that its text is still
// empty. That catches a failed lookup whose result no check looked at.
class GameTables : public ShippedTablesTest
{
protected:
	/// Everything a check looks up must be there: any miss warning fails the test.
	Engine::LogCapture m_log;
};

// Gives 0 for a table that has no dictionary, so a table that failed to load shows up as a wrong
// count instead of a crash.
template <class Accessor> size_t RowCount()
{
	const auto* dictionary = Accessor::GetDictionary();
	return dictionary ? dictionary->Count() : 0;
}

// The table must have loaded, as its dictionary is used without a null check. An ASSERT inside the
// check leaves only that call, so the remaining rows are still visited after a bad one.
template <class Accessor, class Check> void ForEachRow(Check check)
{
	for (const auto& [key, row] : *Accessor::GetDictionary())
		check(key, row);
}

// The class names a skill level row may carry, compared as exact text, prefix included. A row with
// a new class fails SkillLevelsNameKnownClassesAndRows until its name is added here.
const std::set<std::string> SkillClasses = {"SkillAction_MachineGun",
                                            "SkillAction_MonsterBaseAttack",
                                            "SkillAction_LightningOrb",
                                            "SkillAction_InvisibleCloak",
                                            "SkillAction_ExplosiveDevice",
                                            "SkillAction_VampireBrooch",
                                            "SkillAction_VitalPointDetector",
                                            "SkillAction_EmergencyMedicalKit",
                                            "SkillAction_Dynamite",
                                            "SkillAction_ZombieBullet",
                                            "SkillAction_MedicalBook",
                                            "SkillAction_BulletWeight",
                                            "SkillAction_GunSpring",
                                            "SkillAction_BulletDurability",
                                            "SkillAction_SideBullet",
                                            "SkillAction_BackBullet",
                                            "SkillAction_FrontBullet",
                                            "SkillAction_SniperScope",
                                            "SkillAction_ResurrectionPill",
                                            "SkillAction_HoneyBadgerClaws",
                                            "SkillAction_RagePotion",
                                            "SkillAction_WisePotion",
                                            "SkillAction_CrisisDetectionSensor",
                                            "SkillAction_Pedometer",
                                            "SkillAction_IronShield",
                                            "SkillAction_ArtificialEye",
                                            "SkillAction_HunterGloves",
                                            "SkillAction_MagneticField",
                                            "SkillAction_FlameShoes",
                                            "SkillAction_CombatManual",
                                            "SkillAction_SimpleProj",
                                            "Zelto.SkillAction_MachineGun",
                                            "Zelto.SkillAction_Slaughterer",
                                            "Zelto.SkillAction_LightningLauncher",
                                            "Zelto.SkillAction_Zeus",
                                            "Zelto.SkillAction_AdrenalineInjection",
                                            "Zelto.SkillAction_SuperSoldierSerum",
                                            "Zelto.SkillAction_FlameShoes",
                                            "Zelto.SkillAction_MagmaBoots",
                                            "Zelto.SkillAction_IronShields",
                                            "Zelto.SkillAction_SuperAlloyShields",
                                            "Zelto.SkillAction_DistortionMagnet",
                                            "Zelto.SkillAction_Fluxor",
                                            "Zelto.SkillAction_MedicalBandage",
                                            "Zelto.SkillAction_Lumivex"};
} // namespace

// The counts are exact, so adding or removing a row in the design data means changing the number
// here too.
TEST_F(GameTables, EveryTableLoadsWithItsRows)
{
	EXPECT_EQ(RowCount<Table::Ability>(), 38u);
	EXPECT_EQ(RowCount<Table::AbilityLevel>(), 193u);
	EXPECT_EQ(RowCount<Table::ActiveAbility>(), 0u);
	// RowCount gives 0 for an unloaded table as well, so this check is what shows that the empty
	// table is really there.
	EXPECT_NE(Table::ActiveAbility::GetTable(), nullptr);
	EXPECT_EQ(RowCount<Table::Buff>(), 11u);
	EXPECT_EQ(RowCount<Table::Choice>(), 21u);
	EXPECT_EQ(RowCount<Table::Define>(), 3u);
	EXPECT_EQ(RowCount<Table::EnemyLevel>(), 30u);
	EXPECT_EQ(RowCount<Table::Item>(), 4u);
	EXPECT_EQ(RowCount<Table::Projectile>(), 5u);
	EXPECT_EQ(RowCount<Table::RetryBooster>(), 3u);
	// Four chapters of 30 rooms make 120, and Room_TEST is the last one.
	EXPECT_EQ(RowCount<Table::Room>(), 121u);
	EXPECT_EQ(RowCount<Table::Skill>(), 46u);
	EXPECT_EQ(RowCount<Table::SkillLevel>(), 166u);
	EXPECT_EQ(RowCount<Table::SpawnLevel>(), 53u);
	EXPECT_EQ(RowCount<Table::Stats>(), 99u);
	EXPECT_EQ(RowCount<Table::Unit>(), 11u);
	EXPECT_EQ(RowCount<Table::Upgrade>(), 3u);
	EXPECT_EQ(RowCount<Table::UserLevel>(), 55u);
	EXPECT_EQ(RowCount<Table::Weapon>(), 9u);
	EXPECT_TRUE(m_log.Text().empty()) << m_log.Text();
}

TEST_F(GameTables, ChaptersRiseInDifficultyWithBossesEveryTenRooms)
{
	// Starts below zero so that chapter 1 passes the comparison even with a multiplier of 0.
	float lastHealth = -1.0f;
	for (int chapter = 1; chapter <= 4; ++chapter)
	{
		// These two stop the test at once, because the loop below uses the rows without checking
		// for null.
		ASSERT_TRUE(Table::Room::Exists(chapter));
		ASSERT_EQ(Table::Room::GetDatas(chapter)->size(), 30u) << chapter;
		for (int room = 1; room <= 30; ++room)
		{
			// Chapter and room both count from 1. The key check ties the lookup by numbers to the
			// row's name: chapter 2, room 10 must give "Room_2_10".
			const auto* row = Table::Room::GetData(chapter, room);
			EXPECT_EQ(row->Key(), "Room_" + std::to_string(chapter) + "_" + std::to_string(room));
			// Holds in both directions: rooms 10, 20 and 30 are boss rooms, and the other 27 must
			// not be.
			EXPECT_EQ(row->boss(), room % 10 == 0) << row->Key();
			// The room's level is a number that becomes a key in another table: level 7 needs a
			// row "ENLV_7".
			EXPECT_NE(Table::EnemyLevel::GetData("ENLV_" + std::to_string(row->level())), nullptr);
			EXPECT_FALSE(row->prefab().empty());
			for (const auto& unit : row->spawns())
				EXPECT_TRUE(Table::Unit::Contains(unit)) << row->Key() << " spawns " << unit;
			for (const auto& unit : row->specialUnits())
				EXPECT_TRUE(Table::Unit::Contains(unit)) << row->Key() << " spawns " << unit;
			if (row->boss())
			{
				// The boss has to be the first entry of the spawn list.
				// UnitsHaveBaseStatsSkillsAndLoot pins the same unit to the Unique grade.
				EXPECT_EQ(row->spawns().front(), "Unit_105") << row->Key();
			}
		}
		// The first room stands for its chapter. The comparison is strict, so two chapters with
		// equal multipliers fail.
		const float health = Table::Room::GetData(chapter, 1)->healthMultiply();
		EXPECT_GT(health, lastHealth) << "chapter " << chapter << " is no harder than the one before";
		lastHealth = health;
	}
	EXPECT_TRUE(Table::Room::IsLastRoom(1, 30));
	EXPECT_EQ(Table::Room::GetData("Room_TEST")->chapter(), 0) << "the test room stays out of the played chapters";
	// The log is checked after this, so asking for a chapter that does not exist must give no
	// warning.
	EXPECT_FALSE(Table::Room::Exists(5));
	EXPECT_TRUE(m_log.Text().empty()) << m_log.Text();
}

TEST_F(GameTables, UnitsHaveBaseStatsSkillsAndLoot)
{
	ForEachRow<Table::Unit>(
	    [](const std::string& key, const TableUnitData& unit)
	    {
		    const auto* stats = unit.TableStatsData();
		    ASSERT_NE(stats, nullptr) << key;
		    // A unit takes the first modifier of each kind as its base value: it must be a flat value.
		    for (const StatsType kind : {StatsType::Damage, StatsType::Health})
		    {
			    const auto* list = stats->Modifiers()->Find(kind);
			    ASSERT_NE(list, nullptr) << key;
			    EXPECT_EQ(list->front().type, StatModType::Add) << key;
		    }
		    // For these kinds a modifier has to be present, but its type is not looked at as it is
		    // for Damage and Health.
		    for (const StatsType kind : {StatsType::MoveSpeed, StatsType::AttackRange, StatsType::AttackInterval,
		                                 StatsType::ProjCount, StatsType::ProjScale, StatsType::EffectDuration})
			    EXPECT_TRUE(stats->Modifiers()->Contains(kind)) << key << " lacks a base value";
		    // Unit_1 is held to the stats checks above and no further: loot, an attacking base
		    // skill and listed skills are asked of the monsters.
		    if (key == "Unit_1")
			    return;
		    ASSERT_NE(Table::Item::GetData(unit.loot()), nullptr) << key;
		    // baseSkill names a skill group, not a level row, so the lookup adds the level. Level
		    // 1 must exist for the monster to attack at all.
		    const auto* attack = Table::SkillLevel::GetData(unit.baseSkill(), 1);
		    ASSERT_NE(attack, nullptr) << key;
		    EXPECT_TRUE(attack->isAttack()) << key << ": a monster attacks with its base skill";
		    EXPECT_EQ(attack->condition(), ActiveCondition::ConditionAttackAnim) << key;
		    // The list may be empty. Each skill that is named needs a first level.
		    for (const auto& skill : unit.skills())
			    EXPECT_NE(Table::SkillLevel::GetData(skill, 1), nullptr) << key;
	    });
	EXPECT_EQ(Table::Unit::GetData("Unit_105")->type(), MonsterGrade::Unique);
	EXPECT_TRUE(m_log.Text().empty()) << m_log.Text();
}

TEST_F(GameTables, AbilitiesGrantExistingSkillsAndStats)
{
	const auto* start = Table::Ability::GetData("Ability_101");
	ASSERT_NE(start, nullptr);
	EXPECT_EQ(start->type(), AbilityType::Skill);
	const auto* firstLevel = Table::AbilityLevel::GetData("Ability_101", 1);
	ASSERT_NE(firstLevel, nullptr);
	// The ability level stores the full key of a skill level row, so this lookup takes one
	// argument, unlike the one by group and level.
	const auto* baseAttack = Table::SkillLevel::GetData(firstLevel->skill());
	ASSERT_NE(baseAttack, nullptr);
	EXPECT_TRUE(baseAttack->isAttack()) << "the hero's first skill is its base attack";

	ForEachRow<Table::Ability>(
	    [](const std::string& key, const TableAbilityData& ability)
	    {
		    // With no Weapon abilities in the table, the branches below can treat whatever is not
		    // Stats as granting a skill.
		    EXPECT_NE(ability.type(), AbilityType::Weapon) << key;
		    EXPECT_EQ(ability.groupId(), 0) << key << ": a grouped ability could be taken only once";
		    const auto* levels = Table::AbilityLevel::GetDatas(key);
		    ASSERT_NE(levels, nullptr) << key;
		    // The position in the list is the level less one, so the rows must come in level order
		    // for the comparison below to hold.
		    for (size_t n = 0; n < levels->size(); ++n)
		    {
			    const auto* level = (*levels)[n];
			    EXPECT_GT(level->weight(), 0.0f) << level->Key();
			    if (ability.type() == AbilityType::Stats)
			    {
				    EXPECT_NE(level->TableStatsData(), nullptr) << level->Key();
			    }
			    else
			    {
				    // Level n of a skill ability grants level n of its skill.
				    const std::string skill = Table::SkillLevel::KeyToGroup(level->skill());
				    // Both sides are row pointers, so they match only when they are the same row.
				    // For the third level, n is 2 and the row named by skill() must be the one
				    // found at level 3 of its group. A level that was skipped or listed twice
				    // fails here.
				    EXPECT_EQ(Table::SkillLevel::GetData(skill, static_cast<int>(n + 1)),
				              Table::SkillLevel::GetData(level->skill()))
				        << level->Key();
			    }
		    }
	    });
	ForEachRow<Table::UserLevel>(
	    [](const std::string& key, const TableUserLevelData& level)
	    {
		    // Zero experience for a level is refused. An empty list of forced abilities passes, as
		    // the loop then has nothing to check.
		    EXPECT_GT(level.exp(), 0) << key;
		    for (const auto& ability : level.forcedAbilities())
			    EXPECT_TRUE(Table::Ability::Contains(ability)) << key;
	    });
	EXPECT_TRUE(m_log.Text().empty()) << m_log.Text();
}

TEST_F(GameTables, SkillLevelsNameKnownClassesAndRows)
{
	ForEachRow<Table::SkillLevel>(
	    [](const std::string& key, const TableSkillLevelData& level)
	    {
		    // The class name is plain text in the table, so a misspelt one would load without
		    // complaint. This comparison is what finds it.
		    EXPECT_TRUE(SkillClasses.count(level.className())) << key << ": " << level.className();
		    EXPECT_TRUE(Table::Skill::Contains(level.group())) << key;
		    // An empty cell means the level has no stats of its own, which is allowed; a key that
		    // is filled in must lead to a row. The buff below follows the same rule.
		    if (!level.stats().empty())
		    {
			    EXPECT_TRUE(Table::Stats::Contains(level.stats())) << key;
		    }
		    if (!level.buff().empty())
		    {
			    EXPECT_TRUE(Table::Buff::Contains(level.buff())) << key;
		    }
		    // An attack that is triggered by counting attacks also adds to that count. With a
		    // value of 1 it would meet its own condition each time, so it needs at least 2, or a
		    // charging time that holds it back.
		    if (level.isAttack() && level.condition() == ActiveCondition::ConditionAtkCount)
		    {
			    EXPECT_TRUE(level.conditionValue() >= 2 || level.HasChargingTime())
			        << key << " would fire itself again";
		    }
	    });
	// Each skill needs at least its first level, the counterpart of the check above that each
	// level belongs to a known skill.
	ForEachRow<Table::Skill>([](const std::string& key, const TableSkillData& skill)
	                         { EXPECT_NE(skill.GetTableSkillLevelData(1), nullptr) << key; });
	ForEachRow<Table::Buff>(
	    [](const std::string& key, const TableBuffData& buff)
	    {
		    if (!buff.stats().empty())
		    {
			    EXPECT_TRUE(Table::Stats::Contains(buff.stats())) << key;
		    }
	    });
	ForEachRow<Table::Weapon>(
	    [](const std::string& key, const TableWeaponData& weapon)
	    {
		    for (const auto& stats : weapon.statsKeys())
			    EXPECT_TRUE(Table::Stats::Contains(stats)) << key;
	    });
	EXPECT_GT(Table::AsFloat("DEF_MONSTER_DEAD_ANI_TIME"), 0.0f);
	EXPECT_GT(Table::AsFloat("DEF_HERO_PROJ_MAX_ANGLE"), 0.0f);
	EXPECT_TRUE(m_log.Text().empty()) << m_log.Text();
}

TEST_F(GameTables, UpgradesPayForThemselves)
{
	// A run pays the room level times 100; a first chapter clear must buy several upgrade levels.
	float firstLevels = 0.0f;
	for (const char* key : {"Upgrade_1", "Upgrade_2", "Upgrade_3"})
	{
		const auto* upgrade = Table::Upgrade::GetData(key);
		ASSERT_NE(upgrade, nullptr);
		EXPECT_GT(upgrade->initValue(), 0.0f) << key;
		EXPECT_GT(upgrade->maxLevel(), 1) << key;
		// Adds the initial cost raised by one step of increase. An upgrade that starts at 500 with
		// an increase of 0.2 adds 500 * 1.2 = 600.
		firstLevels += upgrade->initCostValue() * (1.0f + upgrade->increaseCostValue());
	}
	// The last room of the first chapter is room 30, which gives 30 * 100 = 3000. The three raised
	// costs together must stay below that.
	EXPECT_LT(firstLevels, 30 * 100.0f);
	// Computes the value at the highest level. Level 1 gives initValue and each later level adds
	// deltaValue, hence maxLevel - 1: 0.05 with steps of 0.05 and 5 levels gives 0.05 + 4 * 0.05 =
	// 0.25. Below 0.5, more than half of the interval is left.
	EXPECT_LT(Table::Upgrade::GetData("Upgrade_2")->initValue() +
	              Table::Upgrade::GetData("Upgrade_2")->deltaValue() *
	                  static_cast<float>(Table::Upgrade::GetData("Upgrade_2")->maxLevel() - 1),
	          0.5f)
	    << "the attack interval upgrade is a fraction cut off the interval";
}

TEST(TableRows, StatsBundlesAndChargingTime)
{
	// A row with no values still gets a bundle from Initialize(), an empty one, so callers can
	// tell "no stats" from "not initialised".
	TableStatsData zero("Stats_0");
	zero.Initialize();
	ASSERT_NE(zero.Modifiers(), nullptr);
	EXPECT_EQ(zero.Modifiers()->Count(), 0u);

	TableStatsData rate("Stats_R");
	TableErrors errors;
	// Columns: projCount, knockback, executeProb, expBonus, criticalProb, moveSpeed, moveSpeedDiv, damageRate.
	rate.SetData({"Stats_R", "0", "0", "0", "0", "0", "0", "0", "0.5"}, errors);
	ASSERT_TRUE(errors.Empty()) << errors.Text();
	// Reading the cells does not build the bundle; until Initialize() runs, Modifiers() is null.
	EXPECT_EQ(rate.Modifiers(), nullptr);
	rate.Initialize();
	// The seven columns holding 0 add nothing. The damage rate of 0.5 becomes one multiplying
	// modifier on Damage, with the row's key as its source.
	ASSERT_EQ(rate.Modifiers()->Count(), 1u);
	EXPECT_EQ(rate.Modifiers()->Find(StatsType::Damage)->front(), StatModifier(0.5f, StatModType::Mul, "Stats_R"));

	TableSkillLevelData skill;
	// The row is read by position, so the list must have its full width even though two cells are
	// filled. The empty ones must parse without an error, which the last check confirms.
	std::vector<std::string> cells(39);
	cells[0] = "S";
	cells[32] = "0.01"; // chargingTime
	skill.SetData(cells, errors);
	// The limit itself does not count as charging: 0.01 gives false and 0.011 gives true.
	EXPECT_FALSE(skill.HasChargingTime());
	cells[32] = "0.011";
	// The same object is filled again, so a second SetData() must replace the value from the
	// first.
	skill.SetData(cells, errors);
	EXPECT_TRUE(skill.HasChargingTime());
	EXPECT_TRUE(errors.Empty()) << errors.Text();
}
