/*
 * Collects an event's parameters as shared, immutable objects behind one interface. The overloads
 * narrow their values down to three stored types and end in AddParameter, which appends to the
 * list that copies of the event share.
 */
#include "game/flow/analytics/LogEventData.h"

#include "game/flow/analytics/LogEventParam.h"
#include "game/flow/analytics/LogEventSystem.h"

LogEventData::LogEventData(std::string eventName)
    : m_logEventParams(std::make_shared<Params>()), m_logEventName(std::move(eventName))
{
}

LogEventData& LogEventData::Parameter(std::string name, bool value)
{
	// The word is looked up when the parameter is added, so a later Initialize does not change
	// events already built.
	const LogEventSystemConfiguration& words = LogEventSystem::Configuration();
	return Parameter(std::move(name), value ? words.trueText : words.falseText);
}

LogEventData& LogEventData::Parameter(std::string name, std::string value)
{
	return AddParameter(std::make_shared<LogEventParam<std::string>>(std::move(name), std::move(value)));
}

LogEventData& LogEventData::Parameter(std::string name, std::string_view value)
{
	return Parameter(std::move(name), std::string(value));
}

LogEventData& LogEventData::Parameter(std::string name, const char* value)
{
	// A null pointer becomes an empty text, because std::string must not be built from null.
	return Parameter(std::move(name), std::string(value ? value : ""));
}

LogEventData& LogEventData::Parameter(std::string name, int value)
{
	// The cast selects the int64_t overload; passing the int on as it is would call this one again
	// without end.
	return Parameter(std::move(name), static_cast<int64_t>(value));
}

LogEventData& LogEventData::Parameter(std::string name, int64_t value)
{
	return AddParameter(std::make_shared<LogEventParam<int64_t>>(std::move(name), value));
}

LogEventData& LogEventData::Parameter(std::string name, double value)
{
	return AddParameter(std::make_shared<LogEventParam<double>>(std::move(name), value));
}

// Adds two parameters: the name "stage" gives "stage_1" from source, then "stage_2" from vstring.
LogEventData& LogEventData::Parameter(const std::string& name, const IntString& value)
{
	Parameter(name + "_1", value.source);
	return Parameter(name + "_2", value.vstring);
}

LogEventData& LogEventData::AddParameter(std::shared_ptr<const ILogEventParam> parameter)
{
	// Null is dropped here, so the modules can dereference each entry unchecked.
	if (parameter)
		m_logEventParams->push_back(std::move(parameter));
	return *this;
}
