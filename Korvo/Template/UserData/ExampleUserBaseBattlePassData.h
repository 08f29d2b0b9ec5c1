#pragma once

namespace Korvo::UserData
{

struct UserBattlePassRewardInfo;

/// The battle pass of a product: stars earned and how many tiers of the free and of the
/// premium track are claimed (tier n is claimed when the counter is at least n).
class ExampleUserBaseBattlePassData
{
public:
	int rewardFreeTier = 0;
	int rewardPrimiumTier = 0;

	virtual ~ExampleUserBaseBattlePassData() = default;
	virtual int Star() const = 0;
	virtual void SetStar(int star) = 0;
	/// The number of tiers.
	virtual int GetBattlePassCount() const = 0;
	/// The lower of the two claimed counters.
	virtual int GetRewardTireMinIndex() const = 0;
	/// The rewards of tier `num` (1-based).
	virtual UserBattlePassRewardInfo GetBattlePassRewardInfo(int num) const = 0;
	virtual void StartSeason() = 0;
};

} // namespace Korvo::UserData
