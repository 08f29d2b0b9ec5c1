/*
 * Lists and unlists bosses on a UIManager and checks which of two panels is active: the boss bar
 * or the level display. The two swap, so tests check them as a pair or through either one.
 */
#include "game/combat/scene/UIManager.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "game/combat/units/UnitActor.h"

using namespace Engine;

namespace
{
class UIManagerTest : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		ui = GameObject::Create("UIManager")->AddComponent<UIManager>();
		ui->uiBossHp = GameObject::Create("UIBossHp");
		ui->uiLevel = GameObject::Create("UILevel");
		// Run once both panels are assigned and nothing is listed, which gives the state the tests
		// start from.
		ui->UpdateHealthBar();
	}
	// Health is 100 in each case; an hp of 0 makes a dead boss.
	static UnitActor* Boss(int hp)
	{
		UnitActor* boss = GameObject::Create("Boss")->AddComponent<UnitActor>();
		boss->stats.Health().BaseValue = 100.0f;
		boss->SetCurrentHp(hp);
		return boss;
	}
	bool BarShown() const { return ui->uiBossHp->IsActiveSelf(); }
	bool LevelShown() const { return ui->uiLevel->IsActiveSelf(); }

	UIManager* ui = nullptr;
};
} // namespace

TEST_F(UIManagerTest, TheBossBarShowsExactlyWhileABossIsListed)
{
	EXPECT_FALSE(BarShown());
	EXPECT_TRUE(LevelShown());

	UnitActor* first = Boss(100);
	UnitActor* second = Boss(50);
	ui->AddHealthBar(first);
	ui->AddHealthBar(second);
	EXPECT_TRUE(BarShown());
	EXPECT_FALSE(LevelShown());
	EXPECT_EQ(ui->HealthBarTarget(), second) << "the latest listed is shown";

	// Removing the shown boss falls back to the one listed before it, and the bar stays until the
	// last is gone.
	ui->RemoveHealthBar(second);
	EXPECT_EQ(ui->HealthBarTarget(), first);
	ui->RemoveHealthBar(first);
	EXPECT_FALSE(BarShown());
	EXPECT_TRUE(LevelShown());
	EXPECT_EQ(ui->HealthBarTarget(), nullptr);
}

TEST_F(UIManagerTest, InvalidAndVanishedUnitsHoldNoBar)
{
	ui->AddHealthBar(Boss(0));
	ui->AddHealthBar(nullptr);
	EXPECT_FALSE(BarShown()) << "a dead unit is not listed";

	UnitActor* boss = Boss(10);
	ui->AddHealthBar(boss);
	GameObject::Destroy(boss->GetGameObject());
	// Lets the destruction take effect before the list is looked at again.
	Frames(1);
	ui->UpdateHealthBar();
	EXPECT_FALSE(BarShown()) << "a unit destroyed without taking itself out frees the bar";

	ui->AddHealthBar(Boss(10));
	ui->RemoveAllHealthBar();
	EXPECT_TRUE(LevelShown());
}
