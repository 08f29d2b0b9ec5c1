/*
 * Derives tiers from a star count, bounds them by the number of rows in the battle-pass table, and
 * measures the season from its saved start. Tier, ViewStar and the star cap are worked out on each
 * call, so a change in the table's row count shows at once.
 */
#include "Korvo/Template/UserData/ExampleUserBattlePassData.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "Korvo/Template/Tables/ExampleTable.h"

namespace Korvo::UserData
{
namespace
{
DateTime Now()
{
	return std::chrono::time_point_cast<TimeSpan>(std::chrono::system_clock::now());
}

/// The template season's start, 2021-08-27 at midnight on this device's clock.
DateTime TemplateSeasonStart()
{
	std::tm local{};
	local.tm_year = 2021 - 1900;
	// `tm_mon` counts from 0, so 7 is August.
	local.tm_mon = 7;
	local.tm_mday = 27;
	// A negative value lets mktime work out whether daylight saving applies on that date.
	local.tm_isdst = -1;
	return std::chrono::time_point_cast<TimeSpan>(std::chrono::system_clock::from_time_t(std::mktime(&local)));
}
} // namespace

int ExampleUserBattlePassData::GetBattlePassCount() const
{
	const auto* rows = Table::ExampleTable::ExampleBattlePass::GetDictionary();
	return rows ? static_cast<int>(rows->Count()) : 0;
}

int ExampleUserBattlePassData::GetRewardTireMinIndex() const
{
	return std::min(rewardFreeTier, rewardPrimiumTier);
}

UserBattlePassRewardInfo ExampleUserBattlePassData::GetBattlePassRewardInfo(int num) const
{
	const auto* row = Table::ExampleTable::ExampleBattlePass::GetTableBattlePassDataWithNumber(num);
	if (!row)
		return {};
	return {row->freeRewardKey(), static_cast<float>(row->freeAmount()), row->premiumRewardKey(),
	        static_cast<float>(row->premiumAmount())};
}

void ExampleUserBattlePassData::StartSeason()
{
	// Claims are cleared together with the stars; otherwise tiers claimed last season would still
	// count as claimed.
	rewardFreeTier = 0;
	rewardPrimiumTier = 0;
	star = 0;
	seasonStartTime = SerializeDateTime(Now());
}

int ExampleUserBattlePassData::Tier() const
{
	// With 5 rows, 23 stars give 23 / 10 + 1 = 3, and 40 or more give 5. Over an empty table
	// MaxTier is 0, and so is the result.
	return std::min(std::max(star, 0) / STARS_PER_TIER + 1, MaxTier());
}

int ExampleUserBattlePassData::ViewStar() const
{
	// 23 stars in tier 3 leave 23 - 20 = 3. Without the max, tier 0 of an empty table would add
	// ten stars.
	return star - std::max(Tier() - 1, 0) * STARS_PER_TIER;
}

void ExampleUserBattlePassData::AddStar(int count)
{
	star = std::clamp(star + count, 0, GetMaxStarCount());
}

int ExampleUserBattlePassData::GetMaxStarCount() const
{
	// 5 rows give 50 - 10 = 40. An empty table would give -10; raising it to 0 keeps the bounds of
	// AddStar's clamp in order.
	return std::max(MaxTier() * STARS_PER_TIER - STARS_PER_TIER, 0);
}

DateTime ExampleUserBattlePassData::GetStartSeasonTime() const
{
	return seasonStartTime.Ticks > 0 ? seasonStartTime.ToDateTime() : TemplateSeasonStart();
}

TimeSpan ExampleUserBattlePassData::GetSeasonRemainTime() const
{
	return GetSeasonRemainTime(Now());
}

TimeSpan ExampleUserBattlePassData::GetSeasonRemainTime(DateTime now) const
{
	const float days = Table::ExampleTable::ExampleDefineValue::GetExampleDefineValue("DefineValue_SEASON_TOTAL_DAY");
	const auto season = std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double, std::ratio<86400>>(days));
	// Turns negative once the season is over: 31 days into a 30-day season it is minus one day.
	return season - (now - GetStartSeasonTime());
}

void to_json(nlohmann::ordered_json& json, const ExampleUserBattlePassData& data)
{
	json = {{"star", data.star},
	        {"rewardFreeTier", data.rewardFreeTier},
	        {"rewardPrimiumTier", data.rewardPrimiumTier},
	        {"seasonStartTime", data.seasonStartTime}};
}

void from_json(const nlohmann::ordered_json& json, ExampleUserBattlePassData& data)
{
	json.at("star").get_to(data.star);
	// Files written before claims were saved hold the stars only.
	data.rewardFreeTier = json.value("rewardFreeTier", 0);
	data.rewardPrimiumTier = json.value("rewardPrimiumTier", 0);
	data.seasonStartTime =
	    json.contains("seasonStartTime") ? json.at("seasonStartTime").get<SerializeDateTime>() : SerializeDateTime();
}

} // namespace Korvo::UserData
