/*
 * Follows rewards from the record of an open message to the user's saved gold. Open sends a list
 * of rewards and hands back the popup state made from it, whose template depends on how many there
 * are. Closing that popup, by message or by its button, is what grants them. The last two tests
 * build reward data directly, from a table key or from a kind, without a popup.
 */
#include <memory>
#include <vector>

#include "Korvo/Events/EventName.h"
#include "Korvo/Template/Popups/ExampleUITemplates.h"
#include "Korvo/Template/Rewards/ExampleRewardStorageData.h"
#include "Korvo/Template/Rewards/ExampleUIRewardMultiPopupView.h"
#include "Korvo/Template/Rewards/ExampleUIRewardPopupState.h"
#include "Korvo/Template/Rewards/ExampleUIRewardSinglePopupView.h"
#include "TemplateFixture.h"
#include "UserDataFolder.h"
#include "engine/Log.h"

using namespace Korvo;
using namespace Korvo::UI;
using Korvo::Demo::RewardType;

namespace
{
class RewardTest : public TemplateTest
{
protected:
	void SetUp() override
	{
		TemplateTest::SetUp();
		ExampleUITemplates::Register();
		UserData::ExampleUserDataManager::Initialize();
	}
	static std::shared_ptr<ExampleRewardData> Gold(float amount)
	{
		return std::make_shared<ExampleRewardData>(RewardType::Gold, amount);
	}
	// Gives null when the popup on top is not a reward popup, since Top casts the current one.
	std::shared_ptr<ExampleUIRewardPopupState> Open(std::vector<ExampleUIRewardPopupParam::Reward> rewards)
	{
		UIStateManager::Send(ExampleUIPopupMessages::OpenRewardPopup, ExampleUIRewardPopupParam::Create(rewards));
		return Top<ExampleUIRewardPopupState>();
	}

	// Being a member, it exists before SetUp first loads the user data and lasts until TearDown is
	// over.
	UserDataFolder folder;
};
} // namespace

TEST_F(RewardTest, OneRewardOpensTheSingleTemplateAndMoreTheMultiTemplate)
{
	const auto single = Open({Gold(10)});
	ASSERT_NE(single, nullptr);
	EXPECT_EQ(single->Model()->PopupName(), "TemplateUIRewardSinglePopup");
	EXPECT_NE(dynamic_cast<ExampleUIRewardSinglePopupView*>(single->View()), nullptr);
	UIStateManager::Send(EventName::ClosePopup);

	const auto multi = Open({Gold(10), Gold(20)});
	EXPECT_EQ(multi->Model()->PopupName(), "TemplateUIRewardMultiPopup");
	EXPECT_NE(dynamic_cast<ExampleUIRewardMultiPopupView*>(multi->View()), nullptr);
}

TEST_F(RewardTest, TheMultiViewHidesTheElementsPastTheRewards)
{
	// The gem sits between two gold rewards, so the texts of element 1 also prove that the order
	// of the list is kept.
	const auto gem = std::make_shared<ExampleRewardData>(RewardType::Gem, 3.0f);
	const auto popup = Open({Gold(1), gem, Gold(3)});
	auto* view = dynamic_cast<ExampleUIRewardMultiPopupView*>(popup->View());
	ASSERT_NE(view, nullptr);
	ASSERT_EQ(view->rewardElements.size(), 5u);
	// With three rewards, elements 0 to 2 stay active and 3 and 4 are hidden; the view keeps its
	// five elements whatever the count.
	for (size_t i = 0; i < 5; ++i)
		EXPECT_EQ(view->rewardElements[i]->GetGameObject()->IsActiveSelf(), i < 3) << i;
	EXPECT_EQ(view->rewardElements[1]->textName->text, "Gems");
	EXPECT_EQ(view->rewardElements[1]->textAmount->text, "x3");

	const ExampleUIRewardPopupModel& model = *popup->Model();
	EXPECT_FALSE(model.IsSingle());
	EXPECT_TRUE(model.IsFirstReward());
	// The current reward is not counted: three rewards with the first one current leave 2.
	EXPECT_EQ(model.GetRemainRewardCount(), 2);
	EXPECT_TRUE(model.IsNextRewardData());
	EXPECT_EQ(model.GetCurrentRewardData(), popup->Model()->RewardAt(0));
}

TEST_F(RewardTest, ClosingGrantsTheRewardsOnceWhateverClosedIt)
{
	const auto user = UserData::ExampleUserDataManager::User();
	// Later sums are taken from this value, so the test does not depend on how much gold a new
	// user gets.
	const int start = user->gold;
	Open({Gold(50), Gold(25)});
	UIStateManager::Send(EventName::ClosePopup);
	EXPECT_EQ(user->gold, start + 75) << "the back key grants";

	auto* view = Open({Gold(5)})->View();
	view->OnCloseClick();
	// This click comes after the popup has closed and must add nothing: 75 + 5 makes 80, where a
	// second grant would make 85.
	view->OnCloseClick();
	EXPECT_EQ(user->gold, start + 80) << "the close button grants once";
	EXPECT_TRUE(screen->IsEmptyPopup());

	// Loads the user data again, and User() is asked anew because the pointer in user may still
	// hold the earlier object.
	UserData::ExampleUserDataManager::Initialize();
	EXPECT_EQ(UserData::ExampleUserDataManager::User()->gold, start + 80) << "the grants were saved";
}

TEST_F(RewardTest, ARewardOfAKeyTakesItsKindAndItemFromTheRow)
{
	const ExampleRewardData gem("Reward_Gem", 5.0f);
	EXPECT_EQ(gem.rewardType, RewardType::Gem);
	EXPECT_EQ(gem.itemKey, "Item_Gem");
	EXPECT_EQ(gem.amount, 5.0f);

	// Has to exist before the next constructor runs, as the missing row is logged there.
	Engine::LogCapture log;
	// An unknown key still gives a usable object, with kind None and no item, so callers must
	// check the kind.
	const ExampleRewardData unknown("Reward_Nothing", 5.0f);
	EXPECT_EQ(unknown.rewardType, RewardType::None);
	EXPECT_TRUE(unknown.itemKey.empty());
	EXPECT_TRUE(log.Contains("Not Find TableExampleRewardData // KeyName : Reward_Nothing"));
}

TEST_F(RewardTest, AStorageRewardStartsUnclaimed)
{
	const ExampleRewardStorageData card(RewardType::Card, 1.0f, "Card_22");
	EXPECT_FALSE(card.isRewarded);
	EXPECT_EQ(card.itemKey, "Card_22");
}
