/*
 * Converts between tick counts from year 1 and the 1970-based DateTime by shifting by
 * UnixEpochTicks. Reading a count as a date goes through FromTicks, which checks its range; the
 * Total functions and Days treat the same count as a plain length of time and never throw.
 */
#include "Korvo/Save/SerializeDateTime.h"

#include <stdexcept>
#include <string>

namespace Korvo
{

namespace
{
constexpr double TicksPerSecond = 10'000'000.0;
constexpr int64_t TicksPerDay = 864'000'000'000;

DateTime FromTicks(int64_t ticks)
{
	if (ticks < 0 || ticks > SerializeDateTime::MaxTicks)
		throw std::out_of_range("date-time tick count out of range: " + std::to_string(ticks));
	return DateTime(TimeSpan(ticks - SerializeDateTime::UnixEpochTicks));
}

int64_t ToTicks(DateTime time)
{
	return time.time_since_epoch().count() + SerializeDateTime::UnixEpochTicks;
}
} // namespace

SerializeDateTime::SerializeDateTime(DateTime time) : Ticks(ToTicks(time))
{
}

DateTime SerializeDateTime::ToDateTime() const
{
	return FromTicks(Ticks);
}

double SerializeDateTime::TotalDays() const
{
	return static_cast<double>(Ticks) / static_cast<double>(TicksPerDay);
}

int SerializeDateTime::Days() const
{
	// Whole days only: 1,296,000,000,000 ticks are 1.5 days and give 1.
	return static_cast<int>(Ticks / TicksPerDay);
}

double SerializeDateTime::TotalHours() const
{
	return static_cast<double>(Ticks) / (TicksPerSecond * 3600.0);
}

double SerializeDateTime::TotalMinutes() const
{
	return static_cast<double>(Ticks) / (TicksPerSecond * 60.0);
}

double SerializeDateTime::TotalSeconds() const
{
	return static_cast<double>(Ticks) / TicksPerSecond;
}

std::chrono::weekday SerializeDateTime::DayOfWeek() const
{
	// Rounding down matters before 1970: one tick before the epoch must fall on Wednesday, while
	// truncation toward zero would give Thursday.
	return std::chrono::weekday(std::chrono::floor<std::chrono::days>(ToDateTime()));
}

DateTime operator+(const SerializeDateTime& time, TimeSpan span)
{
	return time.ToDateTime() + span;
}

DateTime operator-(const SerializeDateTime& time, TimeSpan span)
{
	return time.ToDateTime() - span;
}

TimeSpan operator-(const SerializeDateTime& lhs, const SerializeDateTime& rhs)
{
	return lhs.ToDateTime() - rhs.ToDateTime();
}

TimeSpan operator-(DateTime lhs, const SerializeDateTime& rhs)
{
	return lhs - rhs.ToDateTime();
}

DateTime operator+(DateTime lhs, const SerializeDateTime& rhs)
{
	// The right side acts as a length here: a count of 864,000,000,000 moves lhs on by one day.
	return FromTicks(ToTicks(lhs) + rhs.Ticks);
}

} // namespace Korvo
