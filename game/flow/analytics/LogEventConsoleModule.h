#pragma once

#include <string>

#include "game/flow/analytics/ILogEventModule.h"

/// Prints every event and user property to the developer console as coloured rich text. The game
/// does not add it; a developer build may.
class LogEventConsoleModule : public ILogEventModule
{
public:
	void LogEvent(const LogEventData& logData) override;
	void UpdateProperty(std::string_view propertyName, std::string_view value) override;

	/// The event as the console shows it: its name in bold, then one "name : value" line per
	/// parameter.
	static const std::string& Render(const LogEventData& logData);

private:
	static inline std::string s_sb;
};
