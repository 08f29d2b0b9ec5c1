// Korvo/Template/Rewards: rewards and the reward popups.
#pragma once

#include <memory>
#include <vector>

#include "Korvo/Template/Rewards/ExampleRewardData.h"

namespace Korvo
{

/// Granting rewards to the template user data.
class ExampleRewardEx
{
public:
	/// Grants the reward, then saves the user data when it changed, so a granted reward
	/// survives a restart.
	static void ToUserData(ExampleRewardData& reward);
	/// Grants each reward in list order, then saves once.
	static void ToUserData(const std::vector<std::shared_ptr<ExampleRewardData>>& rewards);
};

} // namespace Korvo
