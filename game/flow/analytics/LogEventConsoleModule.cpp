/*
 * Renders an event into a static text buffer and hands it to LogEventSystem::Print, which puts a
 * coloured tag in front. A user property skips the buffer and is printed as a bold heading with
 * one line below it.
 */
#include "game/flow/analytics/LogEventConsoleModule.h"

#include <variant>

#include "game/flow/analytics/LogEventData.h"
#include "game/flow/analytics/LogEventSystem.h"
#include "game/flow/analytics/LogText.h"

namespace
{
std::string ValueText(const Engine::AnalyticsValue& value)
{
	if (const auto* text = std::get_if<std::string>(&value))
		return *text;
	if (const auto* integer = std::get_if<int64_t>(&value))
		return std::to_string(*integer);
	// Text and integer are ruled out by now; std::get would throw if the value held anything but a
	// double.
	return LogText::Number(std::get<double>(value));
}
} // namespace

// The returned reference is to the shared buffer, so the next call overwrites it; copy the text to
// keep it.
const std::string& LogEventConsoleModule::Render(const LogEventData& logData)
{
	s_sb.clear();
	s_sb.append("<b>").append(logData.Name()).append("</b>\n");
	for (const auto& parameter : logData.GetParams())
		s_sb.append(parameter->Name()).append(" : ").append(ValueText(parameter->Variant())).append("\n");
	return s_sb;
}

void LogEventConsoleModule::LogEvent(const LogEventData& logData)
{
	LogEventSystem::Print("Log", Render(logData), LogEventSystem::kDefaultColour);
}

void LogEventConsoleModule::UpdateProperty(std::string_view propertyName, std::string_view value)
{
	LogEventSystem::Print("Log", "<b>USER_PROPERTY</b>\n" + std::string(propertyName) + " : " + std::string(value),
	                      "4272BF");
}
