/*
 * Turns a reward key into a kind and item through the reward table, and adds gold or gems to the
 * user's purses.
 */
#include "Korvo/Template/Rewards/ExampleRewardData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Korvo/Template/Tables/ExampleTable.h"
#include "Korvo/Template/UserData/ExampleUserDataManager.h"
#include "engine/Log.h"

namespace Korvo
{
namespace
{
/// Adds a whole, non-negative amount to a purse, stopping at the largest count it holds.
void AddTo(int& purse, float amount)
{
	// Double holds every int exactly, so the sum can be clamped before the cast: 2147483640 plus
	// 20.9 stops at 2147483647, and an amount of -3 adds 0.
	const double sum = static_cast<double>(purse) + std::floor(std::max(amount, 0.0f));
	purse = static_cast<int>(std::min(sum, static_cast<double>(std::numeric_limits<int>::max())));
}
} // namespace

ExampleRewardData::ExampleRewardData(const std::string& rewardKey, float rewardAmount) : amount(rewardAmount)
{
	// Without a row the members keep their defaults, None and no item, while the amount stays set.
	if (const auto* row = Table::ExampleTable::ExampleReward::GetData(rewardKey))
	{
		rewardType = row->rewardType();
		itemKey = row->itemKey();
	}
}

bool ExampleRewardData::ToUserData()
{
	const auto user = UserData::ExampleUserDataManager::User();
	if (!user)
		return false;
	switch (rewardType)
	{
	case Demo::RewardType::Gold:
		AddTo(user->gold, amount);
		return true;
	case Demo::RewardType::Gem:
		AddTo(user->gem, amount);
		return true;
	default:
		Engine::Log::Info("the template keeps no " + std::string(Table::EnumName(rewardType)) + " (" + itemKey +
		                  "); a product's reward grants it");
		// False tells the caller that no purse changed, so it need not save.
		return false;
	}
}

} // namespace Korvo
