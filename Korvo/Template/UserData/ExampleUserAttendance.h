#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "Korvo/Template/UserData/ExampleUserAttendanceData.h"
#include "Korvo/Template/UserData/ExampleUserRecord.h"
#include "Korvo/Template/UserData/IDailyData.h"

namespace Korvo::UserData
{

/// The attendance week: the days of the attendance table in table order and the position of
/// today's day. A day is claimed once; a new day moves on only past a claimed day, and after
/// the seventh a new week of unclaimed days begins.
class ExampleUserAttendance : public ExampleUserRecord<ExampleUserAttendance>, public IDailyData
{
public:
	using Day = std::shared_ptr<ExampleUserAttendanceData>;
	static constexpr int MAX_DAY = 7;

	int curIndex = 0;
	std::vector<Day> datas;

	void Initialize() override { SetEmptyData(); }
	void Start() override { RefreshData(); }
	void SetEmptyData() override;
	/// Takes copies of the other week's days, so the two records never share a day.
	void CopyFrom(const ExampleUserAttendance& other);
	void OnNewDay() override;

	/// Starts a new week when the last one is over, and fills an empty week from the table.
	void RefreshData();
	/// Today's day; null when curIndex is outside the week.
	Day CurrentAttendanceData() const;
	/// Today's day is there and not claimed.
	bool IsAttendanceReward() const;
	/// `day` is today's day and not claimed.
	bool IsAttendanceReward(const ExampleUserAttendanceData* day) const;
	/// Every day before `day` (by the table's day number) is claimed.
	bool IsPrevAttendanceRewarded(const ExampleUserAttendanceData* day) const;
	/// Today is `day`'s day or later.
	bool IsPastAndPresentRewardDay(const ExampleUserAttendanceData* day) const;
};

void to_json(nlohmann::ordered_json& json, const ExampleUserAttendance& record);
void from_json(const nlohmann::ordered_json& json, ExampleUserAttendance& record);

} // namespace Korvo::UserData
