/*
 * Fans events and user properties out to a static list of modules, and prints tagged console
 * lines. The overloads convert their argument first and then meet in the one version that does the
 * work. Initialize has to run before the first boolean goes out, since both words are empty until
 * then.
 */
#include "game/flow/analytics/LogEventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

void LogEventSystem::Initialize(LogEventSystemConfiguration configuration)
{
	s_Configuration = std::move(configuration);
}

void LogEventSystem::AddModule(std::shared_ptr<ILogEventModule> module)
{
	// Null is skipped so that the sending loops can call each module unchecked.
	if (module)
		s_EventModules.push_back(std::move(module));
}

void LogEventSystem::Release()
{
	s_EventModules.clear();
}

void LogEventSystem::SendEvent(const LogEventData& logData)
{
	// A copy: a module may add or remove modules while it runs.
	const auto modules = s_EventModules;
	for (const auto& module : modules)
		module->LogEvent(logData);
}

void LogEventSystem::SendEvent(std::string eventName)
{
	SendEvent(LogEventData(std::move(eventName)));
}

void LogEventSystem::UpdateUserProperty(std::string_view propertyName, std::string_view value)
{
	// Copied as in SendEvent; the shared pointers also keep a module alive until the loop ends if
	// Release runs meanwhile.
	const auto modules = s_EventModules;
	for (const auto& module : modules)
		module->UpdateProperty(propertyName, value);
}

void LogEventSystem::UpdateUserProperty(std::string_view propertyName, const char* value)
{
	UpdateUserProperty(propertyName, std::string_view(value ? value : ""));
}

void LogEventSystem::UpdateUserProperty(std::string_view propertyName, int value)
{
	// The temporary string lives until the call returns, so a module that wants the value for
	// longer must copy it.
	UpdateUserProperty(propertyName, std::string_view(std::to_string(value)));
}

void LogEventSystem::UpdateUserProperty(std::string_view propertyName, bool value)
{
	UpdateUserProperty(propertyName, std::string_view(value ? s_Configuration.trueText : s_Configuration.falseText));
}

void LogEventSystem::Print(std::string_view tag, std::string_view log, std::string_view colour)
{
	s_sb.clear();
	s_sb.append("<b><color=#").append(colour).append(">");
	s_sb.append("[").append(tag).append("]");
	s_sb.append("</color></b>");
	s_sb.append(" ").append(log);
	// The engine's log writes no stack trace, so there is no setting to switch off around it.
	Engine::Log::Info(s_sb);
}

void LogEventSystem::Print(std::string_view tag, std::string_view log, const Engine::Color& colour)
{
	Print(tag, log, std::string_view(ToHexRGB(colour)));
}

void LogEventSystem::Print(std::string_view tag, std::string_view log)
{
	Print(tag, log, kDefaultColour);
}

std::string LogEventSystem::ToHexRGB(const Engine::Color& colour)
{
	static constexpr char kDigits[] = "0123456789ABCDEF";
	std::string text;
	for (const float channel : {colour.r, colour.g, colour.b})
	{
		// NaN counts as 0, since clamp would let it through and lround has no defined result for
		// it. The clamp keeps the byte within 0 to 255 and so both digit indices within the table.
		// For example, 0.5 gives 127.5, which rounds to 128 and becomes "80".
		const long byte = std::lround(std::clamp(std::isnan(channel) ? 0.0f : channel, 0.0f, 1.0f) * 255.0f);
		text.push_back(kDigits[byte >> 4]);
		text.push_back(kDigits[byte & 15]);
	}
	return text;
}
