#pragma once

#include <string>

namespace Korvo::UserData
{

/// The free and premium rewards of one battle-pass tier.
struct UserBattlePassRewardInfo
{
	std::string freeRewardKey;
	float freeAmount = 0.0f;
	std::string premiumRewardKey;
	float premiumAmount = 0.0f;
};

} // namespace Korvo::UserData
