/*
 * Checks how an ability's level relates to its table rows, from not owned at level 0 to past the
 * maximum, and what an ability without level rows answers. The tables are set up before each test
 * because AbilityData looks its rows up there.
 */
#include <gtest/gtest.h>

#include "Korvo/DB/Table.h"
#include "game/combat/skills/AbilityData.h"

namespace
{
class AbilityDataTest : public ::testing::Test
{
protected:
	void SetUp() override { Korvo::Table::Table::Init(); }
};
} // namespace

TEST_F(AbilityDataTest, FiveLevelsMakeTheFifthTheEvolution)
{
	AbilityData gun("Ability_101");
	ASSERT_NE(gun.TableAbilityData(), nullptr);
	EXPECT_EQ(gun.Level, 0);
	EXPECT_EQ(gun.TableAbilityLevelData(), nullptr) << "level 0 has no row: the ability is not owned";
	EXPECT_EQ(gun.GetMaxLevel(), 5);
	// One below the maximum, 5 - 1 = 4: at level 4 the next step up is the evolution. Level 5 is
	// then the maximum and no longer an evolution level.
	EXPECT_EQ(gun.GetEvoLevel(), 4);
	struct Step
	{
		int level;
		bool evo, max;
	} steps[] = {{0, false, false}, {3, false, false}, {4, true, false}, {5, false, true}, {6, false, true}};
	for (const Step& step : steps)
	{
		gun.Level = step.level;
		EXPECT_EQ(gun.IsEvoLevel(), step.evo) << "level " << step.level;
		EXPECT_EQ(gun.IsMaxLevel(), step.max) << "level " << step.level;
	}
	gun.Level = 0;
	gun.AddLevel();
	ASSERT_NE(gun.TableAbilityLevelData(), nullptr);
	EXPECT_EQ(gun.TableAbilityLevelData(), gun.GetTableAbilityLevelData(1));
	EXPECT_EQ(gun.GetTableAbilityLevelData(6), nullptr);
}

TEST_F(AbilityDataTest, AnAbilityWithoutLevelsIsNeverOffered)
{
	AbilityData none("Ability_999");
	// With no rows the maximum is -1, so even level 0 counts as being at the maximum.
	EXPECT_EQ(none.GetMaxLevel(), -1);
	EXPECT_TRUE(none.IsMaxLevel()) << "from level 0";
	for (int level : {0, 1, 2})
	{
		none.Level = level;
		EXPECT_FALSE(none.IsEvoLevel()) << level;
	}
}
