#pragma once

#include <chrono>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace Korvo
{

/// A span of time counted in ticks of 100 nanoseconds.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
/// A point in time (UTC) with tick precision.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// A date-time kept as its tick count since 0001-01-01 00:00:00, the form saved in user data.
/// Converting a count outside 0001-01-01 .. 9999-12-31 23:59:59.9999999 to a date-time throws std::out_of_range.
struct SerializeDateTime
{
	static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
	/// Ticks from 0001-01-01 to 1970-01-01.
	static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

	int64_t Ticks = 0;

	constexpr SerializeDateTime() = default;
	constexpr explicit SerializeDateTime(int64_t ticks) : Ticks(ticks) {}
	SerializeDateTime(DateTime time);

	DateTime ToDateTime() const;
	operator DateTime() const { return ToDateTime(); }

	/// The parts of a time span of `Ticks` ticks.
	double TotalDays() const;
	int Days() const;
	double TotalHours() const;
	double TotalMinutes() const;
	double TotalSeconds() const;
	/// The day of the week of the date-time of `Ticks`.
	std::chrono::weekday DayOfWeek() const;

	constexpr bool operator==(const SerializeDateTime&) const = default;
};

DateTime operator+(const SerializeDateTime& time, TimeSpan span);
DateTime operator-(const SerializeDateTime& time, TimeSpan span);
TimeSpan operator-(const SerializeDateTime& lhs, const SerializeDateTime& rhs);
TimeSpan operator-(DateTime lhs, const SerializeDateTime& rhs);
/// A date-time whose ticks are the sum of both tick counts.
DateTime operator+(DateTime lhs, const SerializeDateTime& rhs);

template <class Json> void to_json(Json& json, const SerializeDateTime& time)
{
	json = Json{{"Ticks", time.Ticks}};
}

template <class Json> void from_json(const Json& json, SerializeDateTime& time)
{
	time.Ticks = json.at("Ticks").template get<int64_t>();
}

} // namespace Korvo
