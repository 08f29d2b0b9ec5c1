#include "Korvo/Template/Demo/ExampleGlobalData.h"

#include <string>

#include <nlohmann/json.hpp>

#include "Korvo/Template/Demo/ExampleEventName.h"
#include "engine/Log.h"
#include "engine/Preferences.h"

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
	const std::string text = Engine::Preferences::GetString(key);
	if (text.empty())
		return SerializeDateTime();
	SerializeDateTime time;
	try
	{
		time = nlohmann::json::parse(text).get<SerializeDateTime>();
	}
	catch (const nlohmann::json::exception& error)
	{
		Engine::Log::Warning(std::string("preference '") + key + "' is not a saved date-time (" + error.what() +
		                     "); read as never");
		return SerializeDateTime();
	}
	if (time.Ticks < 0 || time.Ticks > SerializeDateTime::MaxTicks)
	{
		Engine::Log::Warning(std::string("preference '") + key +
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
