#pragma once

#include <memory>

#include "Korvo/Template/Rewards/ExampleRewardStorageData.h"
#include "Korvo/Template/Rewards/ExampleUIRewardElement.h"
#include "Korvo/Template/UserData/ExampleUserBattlePassData.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/ScrollListCell.h"
#include "engine/ui/Text.h"

namespace Korvo::UI
{

/// A cell of the battle-pass list: one tier with its free and premium rewards and a mark on
/// each once claimed. Derived cells decide what a click on either reward does.
class ExampleUIBaseBattlePassRewardElement : public Engine::ScrollListCell
{
public:
	std::shared_ptr<ExampleRewardStorageData> freeRewardData;
	std::shared_ptr<ExampleRewardStorageData> premiumRewardData;
	std::shared_ptr<UserData::ExampleUserBattlePassData> battlePassData;
	/// The tier, from 1.
	int num = 0;
	Engine::Ref<Engine::Text> textNum;
	Engine::Ref<ExampleUIRewardElement> freeRewardElement;
	Engine::Ref<ExampleUIRewardElement> premiumRewardElement;
	Engine::Ref<Engine::GameObject> goFreeDone;
	Engine::Ref<Engine::GameObject> goPremiumDone;

	/// Shows tier `index` + 1 of `data`.
	virtual void OnEnter(std::shared_ptr<UserData::ExampleUserBattlePassData> data, int index);
	void RefreshCellView() override
	{
		Engine::ScrollListCell::RefreshCellView();
		OnRefresh();
	}
	virtual void OnFreeRewardClick() = 0;
	virtual void OnPrimiumRewardClick() = 0;
	virtual void OnRefresh();
};

} // namespace Korvo::UI
