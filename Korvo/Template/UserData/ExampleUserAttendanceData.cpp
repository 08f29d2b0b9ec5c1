/*
 * Links a saved attendance day to its table row and to the week that holds it. The row and the
 * reward are found through `key`, while questions about today go to the attendance record held by
 * ExampleUserDataManager. Only the key and the claim flag are written to JSON, so the cached
 * reward is made again after a load.
 */
#include "Korvo/Template/UserData/ExampleUserAttendanceData.h"

#include "Korvo/Template/Rewards/ExampleRewardData.h"
#include "Korvo/Template/Tables/ExampleTable.h"
#include "Korvo/Template/UserData/ExampleUserDataManager.h"

namespace Korvo::UserData
{

const Table::TableExampleAttendanceData* ExampleUserAttendanceData::TableData() const
{
	return Table::ExampleTable::ExampleAttendance::GetData(key);
}

std::shared_ptr<ExampleRewardData> ExampleUserAttendanceData::GetReward()
{
	if (!_exampleReward)
	{
		const auto* row = TableData();
		_exampleReward = row ? std::make_shared<ExampleRewardData>(row->rewardKey(), row->rewardAmount())
		                     : std::make_shared<ExampleRewardData>();
	}
	return _exampleReward;
}

bool ExampleUserAttendanceData::IsReward() const
{
	// Null before the manager's first Initialize; the day then answers false.
	const auto attendance = ExampleUserDataManager::Attendance();
	return attendance && attendance->IsAttendanceReward(this);
}

bool ExampleUserAttendanceData::IsPastAndPresentRewardDay() const
{
	const auto attendance = ExampleUserDataManager::Attendance();
	return attendance && attendance->IsPastAndPresentRewardDay(this);
}

void to_json(nlohmann::ordered_json& json, const ExampleUserAttendanceData& day)
{
	json = {{"key", day.key}, {"isRewarded", day.isRewarded}};
}

void from_json(const nlohmann::ordered_json& json, ExampleUserAttendanceData& day)
{
	json.at("key").get_to(day.key);
	// Files written before claims were saved have no flag.
	day.isRewarded = json.value("isRewarded", false);
}

} // namespace Korvo::UserData
