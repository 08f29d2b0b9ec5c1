#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/analytics/ILogEventParam.h"
#include "game/flow/analytics/IntString.h"

/// An analytics event: a name and its parameters in the order they were added. Copies share one
/// parameter list. Every Parameter call appends and returns the event, so calls chain.
class LogEventData
{
public:
	using Params = std::vector<std::shared_ptr<const ILogEventParam>>;

	explicit LogEventData(std::string eventName);
	static LogEventData EventName(std::string eventName) { return LogEventData(std::move(eventName)); }

	const std::string& Name() const { return m_logEventName; }
	const Params& GetParams() const { return *m_logEventParams; }

	/// A text: the configured word for true or for false.
	LogEventData& Parameter(std::string name, bool value);
	LogEventData& Parameter(std::string name, std::string value);
	LogEventData& Parameter(std::string name, std::string_view value);
	// Without this a literal text would be taken as a bool.
	LogEventData& Parameter(std::string name, const char* value);
	/// A 64-bit integer.
	LogEventData& Parameter(std::string name, int value);
	LogEventData& Parameter(std::string name, int64_t value);
	/// A double; single-precision values are widened.
	LogEventData& Parameter(std::string name, double value);
	/// name + "_1" as an integer, then name + "_2" as its text.
	LogEventData& Parameter(const std::string& name, const IntString& value);
	LogEventData& AddParameter(std::shared_ptr<const ILogEventParam> parameter);

private:
	std::shared_ptr<Params> m_logEventParams;
	std::string m_logEventName;
};
