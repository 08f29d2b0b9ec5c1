#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace Korvo::Table
{
class TableExampleAttendanceData;
}

namespace Korvo
{
class ExampleRewardData;
}

namespace Korvo::UserData
{

/// One day of the attendance week: its attendance row and whether its reward was claimed. The
/// claim is saved with the day, so a claimed day stays claimed across restarts.
class ExampleUserAttendanceData
{
public:
	std::string key;
	bool isRewarded = false;

	ExampleUserAttendanceData() = default;
	explicit ExampleUserAttendanceData(std::string dayKey) : key(std::move(dayKey)) {}
	virtual ~ExampleUserAttendanceData() = default;

	/// The attendance row of `key`; null (with the table's warning) when there is none.
	const Table::TableExampleAttendanceData* TableData() const;
	bool IsRewarded() const { return isRewarded; }
	void SetReward() { isRewarded = true; }
	/// The day's reward, made from its row once and kept; a None reward without the row.
	virtual std::shared_ptr<ExampleRewardData> GetReward();
	/// This is today's day of the user data's attendance and it is not claimed yet.
	bool IsReward() const;
	/// Today is this day's day or later.
	bool IsPastAndPresentRewardDay() const;

private:
	std::shared_ptr<ExampleRewardData> _exampleReward;
};

void to_json(nlohmann::ordered_json& json, const ExampleUserAttendanceData& day);
void from_json(const nlohmann::ordered_json& json, ExampleUserAttendanceData& day);

} // namespace Korvo::UserData
