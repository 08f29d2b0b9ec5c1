#pragma once

#include <string>

#include "Korvo/Template/Tables/RewardType.h"

namespace Korvo
{

/// One grant to the player: a kind, the item it names (for kinds that name one) and how much.
/// ToUserData grants it to the template user data: gold and gems go to the user's purses; the
/// template keeps no cards, so the other kinds are for a product's derived reward to grant.
class ExampleRewardData
{
public:
	Demo::RewardType rewardType = Demo::RewardType::None;
	std::string itemKey;
	float amount = 0.0f;

	ExampleRewardData() = default;
	ExampleRewardData(Demo::RewardType type, float rewardAmount, std::string item)
	    : rewardType(type), itemKey(std::move(item)), amount(rewardAmount)
	{
	}
	ExampleRewardData(Demo::RewardType type, float rewardAmount) : rewardType(type), amount(rewardAmount) {}
	/// The kind and item of the template reward row `rewardKey`; a None reward without the row
	/// (the table warns).
	ExampleRewardData(const std::string& rewardKey, float rewardAmount);
	virtual ~ExampleRewardData() = default;

	/// Grants the reward; whether anything was granted.
	virtual bool ToUserData();
};

} // namespace Korvo
