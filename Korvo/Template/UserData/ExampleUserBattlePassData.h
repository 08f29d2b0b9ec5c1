#pragma once

#include <nlohmann/json.hpp>

#include "Korvo/Save/SerializeDateTime.h"
#include "Korvo/Template/BattlePass/UserBattlePassRewardInfo.h"
#include "Korvo/Template/UserData/ExampleUserBaseBattlePassData.h"

namespace Korvo::UserData
{

/// The template battle pass: a tier per row of the battle-pass table, 10 stars a tier, claims
/// in tier order on each track. Stars never fall below 0 nor rise past the last tier's start,
/// also over an empty table. The claimed counters are saved beside the stars, so a claimed tier
/// stays claimed across restarts.
class ExampleUserBattlePassData : public ExampleUserBaseBattlePassData
{
public:
	static constexpr int STARS_PER_TIER = 10;

	int star = 0;
	/// When StartSeason last ran; zero ticks until then.
	SerializeDateTime seasonStartTime;

	int Star() const override { return star; }
	void SetStar(int value) override { star = value; }
	int GetBattlePassCount() const override;
	int GetRewardTireMinIndex() const override;
	UserBattlePassRewardInfo GetBattlePassRewardInfo(int num) const override;
	void StartSeason() override;

	int MaxTier() const { return GetBattlePassCount(); }
	/// The tier the stars have reached, from 1 (0 over an empty table).
	int Tier() const;
	int ViewTier() const { return Tier() + 1; }
	/// The stars inside the current tier.
	int ViewStar() const;
	void AddStar(int count);
	/// The most stars there can be: the start of the last tier.
	int GetMaxStarCount() const;
	bool IsMaxStar() const { return star >= GetMaxStarCount(); }
	bool IsTotalMaxStar() const { return star >= GetMaxStarCount(); }
	void ReflashBattlePass() {}
	void SetRewardFree(int tier) { rewardFreeTier = tier; }
	void SetRewardPremium(int tier) { rewardPrimiumTier = tier; }

	bool IsCurrentTier(int tier) const { return tier == Tier(); }
	bool IsRewardTier(int tier) const { return Tier() >= tier; }
	bool IsOpenTier(int tier) const { return MaxTier() >= tier; }
	bool IsRewardFree(int tier) const { return rewardFreeTier < tier; }
	bool IsRewardPremium(int tier) const { return rewardPrimiumTier < tier; }
	bool IsPrevRewardFree(int tier) const { return rewardFreeTier < tier - 1; }
	bool IsPrevRewardPremium(int tier) const { return rewardPrimiumTier < tier - 1; }
	bool IsRewardedPremium(int tier) const { return rewardPrimiumTier >= tier; }
	bool IsRewardedMaxTier() const { return GetRewardTireMinIndex() >= GetBattlePassCount(); }
	bool IsCurrentReward(int tier) const { return tier == GetRewardTireMinIndex() + 1; }

	/// The season's start: the time StartSeason last ran, or the template season's fixed start
	/// (2021-08-27, local midnight) before any.
	DateTime GetStartSeasonTime() const;
	/// The season's length ("DefineValue_SEASON_TOTAL_DAY" days) less the time since its start.
	TimeSpan GetSeasonRemainTime() const;
	/// The same at a given time.
	TimeSpan GetSeasonRemainTime(DateTime now) const;
};

void to_json(nlohmann::ordered_json& json, const ExampleUserBattlePassData& data);
void from_json(const nlohmann::ordered_json& json, ExampleUserBattlePassData& data);

} // namespace Korvo::UserData
