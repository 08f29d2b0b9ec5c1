/*
 * Fills the system record's first values, narrows the device language to the supported ones, and
 * numbers local calendar days. ExampleUserDatas::CheckNewDay compares that number with the saved
 * `lastDay` to tell when a new day has begun.
 */
#include "Korvo/Template/UserData/ExampleUserSystem.h"

#include <chrono>
#include <ctime>

namespace Korvo::UserData
{

void ExampleUserSystem::Initialize()
{
	startTime = SerializeDateTime(std::chrono::time_point_cast<TimeSpan>(std::chrono::system_clock::now()));
	version = 0;
	systemLanguage = GetSystemLanguage();
}

Engine::SystemLanguage ExampleUserSystem::GetSystemLanguage()
{
	return SupportedLanguage(Engine::DeviceLanguage());
}

Engine::SystemLanguage ExampleUserSystem::SupportedLanguage(Engine::SystemLanguage language)
{
	using Engine::SystemLanguage;
	switch (language)
	{
	case SystemLanguage::French:
	case SystemLanguage::German:
	case SystemLanguage::Japanese:
	case SystemLanguage::Korean:
	case SystemLanguage::Portuguese:
	case SystemLanguage::Spanish:
	case SystemLanguage::ChineseTraditional:
		return language;
	// Every language not listed above, Unknown included, becomes English.
	default:
		return SystemLanguage::English;
	}
}

int ExampleUserSystem::LocalDay(DateTime now)
{
	// The time goes through the device's time zone first, so that the number changes at local
	// midnight and not at midnight UTC.
	const std::time_t seconds =
	    std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(now));
	std::tm local{};
	localtime_r(&seconds, &local);
	// `tm_year` counts from 1900 and `tm_mon` from 0: March 2024 arrives as 124 and 2.
	const std::chrono::year_month_day date{std::chrono::year{local.tm_year + 1900},
	                                       std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
	                                       std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
	// Counts the local date in days from 1970-01-01, so 2 January 1970 gives 1 and consecutive
	// dates differ by exactly one, also across daylight saving changes.
	return static_cast<int>(std::chrono::sys_days{date}.time_since_epoch().count());
}

void to_json(nlohmann::ordered_json& json, const ExampleUserSystem& record)
{
	// The language is saved as its enum number, so reordering the enum would change what existing
	// files mean.
	json = {{"startTime", record.startTime},
	        {"version", record.version},
	        {"systemLanguage", static_cast<int>(record.systemLanguage)},
	        {"lastDay", record.lastDay}};
}

void from_json(const nlohmann::ordered_json& json, ExampleUserSystem& record)
{
	json.at("startTime").get_to(record.startTime);
	json.at("version").get_to(record.version);
	// Files written before the day was kept have none: the next opening counts as the first.
	record.lastDay = json.value("lastDay", 0);
	const int language = json.at("systemLanguage").get<int>();
	// A number of no language (a file of a later program, or edited) reads as English.
	record.systemLanguage = language >= 0 && language < static_cast<int>(Engine::SystemLanguage::Unknown)
	                            ? static_cast<Engine::SystemLanguage>(language)
	                            : Engine::SystemLanguage::English;
}

} // namespace Korvo::UserData
