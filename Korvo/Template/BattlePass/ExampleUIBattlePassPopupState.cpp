/*
 * Chooses the battle pass the popup shows and settles the claims its cells send. OnEvent lets the
 * base class handle a message first, then checks the claim against the track's stored tier before
 * it writes anything.
 */
#include "Korvo/Template/BattlePass/ExampleUIBattlePassPopupState.h"

#include <memory>

#include "Korvo/Template/Popups/ExampleUIPopupMessages.h"
#include "Korvo/Template/Rewards/ExampleUIRewardPopupParam.h"
#include "Korvo/Template/UserData/ExampleUserDataManager.h"
#include "Korvo/UI/UIStateManager.h"
#include "engine/Log.h"

namespace Korvo::UI
{

void ExampleUIBattlePassPopupState::OnEnterModel()
{
	ExampleUIBattlePassPopupParam* record = EnterModelOrNew<ExampleUIBattlePassPopupParam>();
	if (!record->Data)
		if (const auto pass = UserData::ExampleUserDataManager::BattlePass())
			record->Data = pass->battlePassData;
	if (!record->Data)
		Engine::Log::Error("the battle-pass popup has no battle pass to show: the user data is not open");
	Model()->isPremium = true;
}

void ExampleUIBattlePassPopupState::OnEvent(EventMessage& msg)
{
	ExampleUIBaseBattlePassPopupState::OnEvent(msg);
	const bool free = msg.Msg() == ExampleUIBattlePassRewardElement::OnBattlePassRewardFree;
	if (!free && msg.Msg() != ExampleUIBattlePassRewardElement::OnBattlePassRewardPremium)
		return;
	std::shared_ptr<ExampleRewardStorageData> reward;
	int tier = 0;
	UserData::ExampleUserBattlePassData* data = Model() ? Model()->Data() : nullptr;
	if (!IEventParamExtensions::TryCast(msg.InParams(), reward, tier) || !reward || !data)
		return;
	// A reference, so the assignment below changes the battle pass itself.
	int& claimed = free ? data->rewardFreeTier : data->rewardPrimiumTier;
	// With 3 claimed only tier 4 passes; a repeat of that message then finds 4 claimed and is
	// dropped.
	if (tier != claimed + 1 || !data->IsRewardTier(tier))
		return;
	claimed = tier;
	if (const auto& userData = UserData::ExampleUserDataManager::UserData())
		userData->Save();
	if (ExampleUIBattlePassPopupView* view = View())
		view->OnRefresh();
	// The popup gets its own copy, since a cell overwrites its reward object in place when it
	// enters another tier.
	UIStateManager::Send(ExampleUIPopupMessages::OpenRewardPopup,
	                     ExampleUIRewardPopupParam::Create(std::make_shared<ExampleRewardData>(*reward)));
}

} // namespace Korvo::UI
