#pragma once

#include "game/flow/analytics/ILogEventModule.h"

/// Forwards every event and user property to the analytics-service manager. Keeps no state.
class LogEventFirebaseModule : public ILogEventModule
{
public:
	void LogEvent(const LogEventData& logData) override;
	void UpdateProperty(std::string_view propertyName, std::string_view value) override;
};
