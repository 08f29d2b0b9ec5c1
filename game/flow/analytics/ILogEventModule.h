#pragma once

#include <string_view>

class LogEventData;

/// An output of the analytics pipeline.
class ILogEventModule
{
public:
	virtual ~ILogEventModule() = default;
	virtual void LogEvent(const LogEventData& logData) = 0;
	virtual void UpdateProperty(std::string_view propertyName, std::string_view value) = 0;
};
