/*
 * Stores the two cloud times as text in the device preferences. The getters go through Read to
 * Parse, which turns whatever is stored into a valid time or tick 0, and the setters go through
 * Write, which saves at once.
 */
#include "Korvo/Template/Demo/ExampleGlobalData.h"

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "Korvo/Template/Demo/ExampleEventName.h"
#include "engine/Log.h"
#include "engine/platform/Preferences.h"

namespace Korvo::Demo
{

SerializeDateTime ExampleGlobalData::CloudSaveTime()
{
	return Read(ExamplePlayerPrefsName::CLOUD_SAVE_TIME);
}

void ExampleGlobalData::SetCloudSaveTime(SerializeDateTime time)
{
	Write(ExamplePlayerPrefsName::CLOUD_SAVE_TIME, time);
}

SerializeDateTime ExampleGlobalData::CloudLoadTime()
{
	return Read(ExamplePlayerPrefsName::CLOUD_LOAD_TIME);
}

void ExampleGlobalData::SetCloudLoadTime(SerializeDateTime time)
{
	Write(ExamplePlayerPrefsName::CLOUD_LOAD_TIME, time);
}

SerializeDateTime ExampleGlobalData::Read(const char* key)
{
	return Parse(Engine::Preferences::GetString(key), key);
}

SerializeDateTime ExampleGlobalData::Parse(std::string_view text, std::string_view key)
{
	if (text.empty())
		return SerializeDateTime();
	// With exceptions switched off, malformed text gives a discarded value, which is not an object
	// and so ends in the warning below.
	const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
	// Only a whole number of ticks is read: a fraction or a number beyond 64 bits is no date-time.
	const auto ticks = json.is_object() ? json.find("Ticks") : json.end();
	if (!json.is_object() || ticks == json.end() || !ticks->is_number_integer())
	{
		Engine::Log::Warning("preference '" + std::string(key) + "' is not a saved date-time; read as never");
		return SerializeDateTime();
	}
	// Numbers above INT64_MAX would wrap when converted to a signed value, so they become -1 and
	// fail the range check below: 9223372036854775808 is refused, while 0 and MaxTicks themselves
	// pass.
	const SerializeDateTime time(
	    ticks->is_number_unsigned() && ticks->get<uint64_t>() > INT64_MAX ? -1 : ticks->get<int64_t>());
	if (time.Ticks < 0 || time.Ticks > SerializeDateTime::MaxTicks)
	{
		Engine::Log::Warning("preference '" + std::string(key) +
		                     "' holds a date-time out of the calendar; read as never");
		return SerializeDateTime();
	}
	return time;
}

void ExampleGlobalData::Write(const char* key, SerializeDateTime time)
{
	Engine::Preferences::SetString(key, nlohmann::json(time).dump());
	Engine::Preferences::Save();
}

} // namespace Korvo::Demo
