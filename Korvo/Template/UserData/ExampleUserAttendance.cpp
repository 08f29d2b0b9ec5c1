/*
 * Tracks a cycle of attendance days, built from the attendance table, and which of them is
 * current. curIndex is a 0-based position in datas, and the queries compare it with the days'
 * reward state and their 1-based table numbers. OnNewDay moves the index, then RefreshData starts
 * the cycle over or fills an empty list.
 */
#include "Korvo/Template/UserData/ExampleUserAttendance.h"

#include <algorithm>

#include "Korvo/Template/Tables/ExampleTable.h"

namespace Korvo::UserData
{
namespace
{
/// The table's day number of a day; 0 without its row.
int DayNumber(const ExampleUserAttendanceData& day)
{
	const auto* row = day.TableData();
	return row ? row->day() : 0;
}
} // namespace

void ExampleUserAttendance::SetEmptyData()
{
	curIndex = 0;
	datas.clear();
}

void ExampleUserAttendance::CopyFrom(const ExampleUserAttendance& other)
{
	curIndex = other.curIndex;
	datas.clear();
	// Each day is cloned, so claiming a reward in one record does not show in the other.
	for (const Day& day : other.datas)
		if (day)
			datas.push_back(std::make_shared<ExampleUserAttendanceData>(*day));
}

void ExampleUserAttendance::OnNewDay()
{
	const Day today = CurrentAttendanceData();
	if (!today)
		return;
	// An unclaimed day stays current: index 2 becomes 3 only once its reward has been taken.
	if (today->IsRewarded())
		++curIndex;
	RefreshData();
}

void ExampleUserAttendance::RefreshData()
{
	// Past the last day the list is emptied and the index returns to 0, so the code below rebuilds
	// every day afresh.
	if (curIndex > MAX_DAY - 1)
		SetEmptyData();
	if (!datas.empty())
		return;
	const auto* rows = Table::ExampleTable::ExampleAttendance::GetDictionary();
	if (!rows)
		return;
	for (const auto& entry : *rows)
	{
		// A named key, not a structured binding: clang before 16 cannot capture those in a lambda.
		const auto& key = entry.first;
		// Adds a key only once, even if the table repeats it.
		const bool known = std::any_of(datas.begin(), datas.end(), [&](const Day& day) { return day->key == key; });
		if (!known)
			datas.push_back(std::make_shared<ExampleUserAttendanceData>(key));
	}
}

ExampleUserAttendance::Day ExampleUserAttendance::CurrentAttendanceData() const
{
	if (curIndex < 0 || curIndex >= static_cast<int>(datas.size()))
		return nullptr;
	return datas[static_cast<size_t>(curIndex)];
}

bool ExampleUserAttendance::IsAttendanceReward() const
{
	return IsAttendanceReward(CurrentAttendanceData().get());
}

bool ExampleUserAttendance::IsAttendanceReward(const ExampleUserAttendanceData* day) const
{
	const Day today = CurrentAttendanceData();
	// Compares addresses, not keys: a copy of today's entry does not count as today.
	return today && day == today.get() && !today->IsRewarded();
}

bool ExampleUserAttendance::IsPrevAttendanceRewarded(const ExampleUserAttendanceData* day) const
{
	if (!day)
		return false;
	const int number = DayNumber(*day);
	for (const Day& each : datas)
	{
		// Stops at the first day not earlier than the given one, which relies on datas being in
		// ascending day order. For day 3, days 1 and 2 must be rewarded; day 1 has none before it
		// and gives true.
		if (DayNumber(*each) >= number)
			break;
		if (!each->IsRewarded())
			return false;
	}
	return true;
}

bool ExampleUserAttendance::IsPastAndPresentRewardDay(const ExampleUserAttendanceData* day) const
{
	// Day 3 sits at index 2, so it counts from curIndex 2 on.
	return day && curIndex >= DayNumber(*day) - 1;
}

void to_json(nlohmann::ordered_json& json, const ExampleUserAttendance& record)
{
	nlohmann::ordered_json days = nlohmann::ordered_json::array();
	for (const auto& day : record.datas)
		days.push_back(*day);
	json = {{"curIndex", record.curIndex}, {"datas", std::move(days)}};
}

void from_json(const nlohmann::ordered_json& json, ExampleUserAttendance& record)
{
	json.at("curIndex").get_to(record.curIndex);
	// Emptied first, as loaded days are appended; they are new objects, so day pointers taken
	// earlier no longer match today.
	record.datas.clear();
	for (const auto& day : json.at("datas"))
		record.datas.push_back(std::make_shared<ExampleUserAttendanceData>(day.get<ExampleUserAttendanceData>()));
}

} // namespace Korvo::UserData
