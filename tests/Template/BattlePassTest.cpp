/*
 * Checks the battle pass through its data record and through the popup that draws it. The fixture
 * loads the user data and keeps a pointer to its battle pass record, so a test sets stars on that
 * record and then reads the tier arithmetic or the popup's elements. Popups open through
 * UIStateManager messages, and claims go in through cell clicks or through the message that
 * carries a claim. Refused clicks are recognised by the toasts they raise, which the fixture
 * collects in a list.
 */
#include <memory>
#include <string>
#include <vector>

#include "Korvo/Events/EventName.h"
#include "Korvo/Template/BattlePass/ExampleUIBattlePassPopupState.h"
#include "Korvo/Template/Popups/ExampleUITemplates.h"
#include "Korvo/Template/Rewards/ExampleUIRewardPopupState.h"
#include "TemplateFixture.h"
#include "UserDataFolder.h"

using namespace Korvo;
using namespace Korvo::UI;
using Korvo::UserData::ExampleUserBattlePassData;
using Korvo::UserData::ExampleUserDataManager;

namespace
{
class BattlePassTest : public TemplateTest
{
protected:
	void SetUp() override
	{
		// The user data has to be initialized before the last line can take its battle pass
		// record. Toasts go into a vector, so a test can compare their exact keys and order.
		TemplateTest::SetUp();
		ExampleUITemplates::Register();
		ExampleUserDataManager::Initialize();
		ExampleUIHooks::SetToast([this](const std::string& text) { toasts.push_back(text); });
		data = ExampleUserDataManager::BattlePass()->battlePassData;
	}
	std::shared_ptr<ExampleUIBattlePassPopupState> Open()
	{
		UIStateManager::Send(ExampleUIPopupMessages::OpenBattlePassPopup);
		return Top<ExampleUIBattlePassPopupState>();
	}
	/// The cell of tier `num` among the cells in view.
	static ExampleUIBattlePassRewardElement* Cell(ExampleUIBattlePassPopupState& popup, int num)
	{
		// Tiers count from 1 and data indexes from 0, so tier 5 is the cell with index 4. The
		// scroll list is asked for its active cells alone, so a tier scrolled out of view gives
		// null.
		for (Engine::ScrollListCell* cell : popup.View()->scroll->ActiveCells())
			if (cell->dataIndex == num - 1)
				return dynamic_cast<ExampleUIBattlePassRewardElement*>(cell);
		return nullptr;
	}

	// Built with the fixture, so it exists before SetUp loads the user data, and it is destroyed
	// after TearDown.
	UserDataFolder folder;
	// Shares the record that the popup reads, so a change made here shows in the popup.
	std::shared_ptr<ExampleUserBattlePassData> data;
	std::vector<std::string> toasts;
};
} // namespace

TEST_F(BattlePassTest, StarsMakeTiersOfTenUpToTheLastTier)
{
	const int tiers = data->GetBattlePassCount();
	ASSERT_EQ(tiers, 35);
	struct Case
	{
		int star, tier, viewStar;
	};
	// Ten stars make a tier and counting starts at tier 1: 37 stars are three full tiers, so tier
	// 4 with 7 stars towards the next.
	for (const Case& c : {Case{0, 1, 0}, Case{9, 1, 9}, Case{10, 2, 0}, Case{37, 4, 7}})
	{
		data->star = c.star;
		EXPECT_EQ(data->Tier(), c.tier) << c.star;
		EXPECT_EQ(data->ViewTier(), c.tier + 1) << c.star;
		EXPECT_EQ(data->ViewStar(), c.viewStar) << c.star;
	}
	data->star = 0;
	// The cap is the first star of the last tier: 35 * 10 - 10 = 340, and 340 / 10 + 1 = 35.
	data->AddStar(500);
	EXPECT_EQ(data->star, tiers * 10 - 10);
	EXPECT_EQ(data->Tier(), tiers);
	EXPECT_TRUE(data->IsMaxStar());
	data->AddStar(-1000);
	EXPECT_EQ(data->star, 0) << "never below none";
}

TEST_F(BattlePassTest, WithoutATableThereAreNoTiersAndNoStars)
{
	TempFolder empty;
	// Unloading after the root has changed drops the tables already read, so the next lookup has
	// to go to the empty folder.
	Engine::Resources::SetRoot(empty.Path());
	Korvo::Table::ExampleTable::Unload();
	ExampleUserBattlePassData pass;
	pass.AddStar(25);
	EXPECT_EQ(pass.star, 0);
	EXPECT_EQ(pass.Tier(), 0);
	EXPECT_EQ(pass.ViewStar(), 0);
	// With no tiers at all nothing is left to claim, which counts as having claimed the last one.
	EXPECT_TRUE(pass.IsRewardedMaxTier());
	EXPECT_EQ(pass.GetBattlePassRewardInfo(1).freeRewardKey, "");
}

TEST_F(BattlePassTest, TheProgressBarShowsTheStarsOfTheTierAndAFullBarAtTheEnd)
{
	data->star = 37;
	const auto popup = Open();
	ASSERT_NE(popup, nullptr);
	ExampleUIBattlePassProgress* progress = popup->View()->battlePassProgress.Get();
	EXPECT_EQ(progress->textTier->text, "4");
	EXPECT_EQ(progress->textStarRange->text, "7/10");
	EXPECT_FLOAT_EQ(progress->tmageFill->fillAmount, 0.7f);
	EXPECT_TRUE(progress->goStar->IsActiveSelf());

	data->AddStar(1000);
	// The open popup is told to redraw after its data changed. The message is a static member of
	// the popup's base template, hence the long type name.
	UIStateManager::Send(ExampleUIBaseBattlePassPopupState<ExampleUIBattlePassPopupModel,
	                                                       ExampleUIBattlePassPopupView>::OnBattlePassReflash);
	EXPECT_EQ(progress->textStarRange->text, "MAX");
	EXPECT_FLOAT_EQ(progress->tmageFill->fillAmount, 1.0f);
	EXPECT_EQ(progress->textTier->text, "35");
}

TEST_F(BattlePassTest, TheListHasACellPerTierTheFirstTaller)
{
	const auto popup = Open();
	ExampleUIBattlePassPopupView& view = *popup->View();
	EXPECT_EQ(view.scroll->NumberOfCells(), 35);
	// The scroll list asks the view for each cell's height by data index, so the taller cell is
	// index 0, tier 1.
	EXPECT_EQ(view.GetCellViewSize(*view.scroll, 0), 300.0f);
	EXPECT_EQ(view.GetCellViewSize(*view.scroll, 1), view.cellSize);
	ExampleUIBattlePassRewardElement* first = Cell(*popup, 1);
	ASSERT_NE(first, nullptr);
	EXPECT_EQ(first->textNum->text, "1");
	EXPECT_EQ(first->freeRewardData->rewardType, Demo::RewardType::Gold);
	EXPECT_EQ(first->freeRewardData->amount, 300.0f);
	EXPECT_EQ(first->premiumRewardData->rewardType, Demo::RewardType::Gem);
}

TEST_F(BattlePassTest, ClaimsGoInTierOrderUpToTheTierReached)
{
	// 25 stars reach tier 3, so tier 2 is reached but has tier 1 unclaimed before it, while tier 5
	// is out of reach.
	data->star = 25;
	const auto popup = Open();
	ASSERT_EQ(data->Tier(), 3);
	Cell(*popup, 2)->OnFreeRewardClick();
	EXPECT_EQ(toasts, (std::vector<std::string>{"KorvoLocalization_Toast_2"})) << "earlier tiers first";
	EXPECT_EQ(data->rewardFreeTier, 0);

	toasts.clear();
	Cell(*popup, 5)->OnFreeRewardClick();
	Cell(*popup, 5)->OnPrimiumRewardClick();
	EXPECT_EQ(toasts, (std::vector<std::string>{"KorvoLocalization_Toast_3", "KorvoLocalization_Toast_3"}))
	    << "not reached, on either track";

	// Taken before the claim: the click moves rewardFreeTier at once, while the 300 gold is
	// checked after the reward popup has closed.
	const int gold = ExampleUserDataManager::User()->gold;
	Cell(*popup, 1)->OnFreeRewardClick();
	EXPECT_EQ(data->rewardFreeTier, 1);
	EXPECT_TRUE(Cell(*popup, 1)->goFreeDone->IsActiveSelf());
	ASSERT_NE(Top<ExampleUIRewardPopupState>(), nullptr) << "the claimed reward is shown";
	UIStateManager::Send(EventName::ClosePopup);
	EXPECT_EQ(ExampleUserDataManager::User()->gold, gold + 300) << "and granted on close";

	toasts.clear();
	// A second click on a claimed tier gives its own toast and opens no reward popup, so the
	// battle pass is still on top.
	Cell(*popup, 1)->OnFreeRewardClick();
	EXPECT_EQ(toasts, (std::vector<std::string>{"KorvoLocalization_Toast_1"}));
	EXPECT_EQ(Top<ExampleUIBattlePassPopupState>(), popup);
}

TEST_F(BattlePassTest, AClaimMessageForAnyButTheNextTierIsIgnored)
{
	data->star = 25;
	const auto popup = Open();
	auto reward = std::make_shared<ExampleRewardStorageData>(Demo::RewardType::Gold, 5.0f);
	// Sent directly, these messages skip the checks of a cell click. With nothing claimed the next
	// tier is 1: tier 2 is reached but too early, and tier 4 lies beyond tier 3.
	for (int tier : {2, 4})
		UIStateManager::Send(ExampleUIBattlePassRewardElement::OnBattlePassRewardPremium, reward, tier);
	EXPECT_EQ(data->rewardPrimiumTier, 0);
	EXPECT_EQ(Top<ExampleUIBattlePassPopupState>(), popup);
	UIStateManager::Send(ExampleUIBattlePassRewardElement::OnBattlePassRewardPremium, reward, 1);
	EXPECT_EQ(data->rewardPrimiumTier, 1);
}

TEST_F(BattlePassTest, TheSeasonRunsForItsDaysFromItsStart)
{
	ExampleUserBattlePassData pass;
	pass.StartSeason();
	const Korvo::DateTime start = pass.GetStartSeasonTime();
	// The moment is passed in and counted from the pass's own start, so the result of 34 * 24 =
	// 816 hours doesn't depend on the clock.
	const auto remain = pass.GetSeasonRemainTime(start + std::chrono::hours(24));
	EXPECT_EQ(std::chrono::duration_cast<std::chrono::hours>(remain).count(), 34 * 24) << "35 days, one gone";
}

TEST_F(BattlePassTest, OpenedWithoutARecordItShowsTheUserDatasBattlePass)
{
	const auto other = std::make_shared<ExampleUserBattlePassData>();
	UIStateManager::Send(ExampleUIPopupMessages::OpenBattlePassPopup, ExampleUIBattlePassPopupParam::Create(other));
	ASSERT_NE(Top<ExampleUIBattlePassPopupState>(), nullptr);
	EXPECT_EQ(Top<ExampleUIBattlePassPopupState>()->Model()->Data(), other.get());
	UIStateManager::Send(EventName::ClosePopup);

	// This opening sends no record, so the model has to fall back to the user data's pass and not
	// keep the one shown before.
	const auto popup = Open();
	EXPECT_EQ(popup->Model()->Data(), data.get()) << "not the pass of the record's last opening";
	EXPECT_TRUE(popup->Model()->isPremium);
}
