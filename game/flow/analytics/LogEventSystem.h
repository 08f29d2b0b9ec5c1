// game/flow/analytics: analytics events, user properties, the funnel and the session clocks.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "game/flow/analytics/ILogEventModule.h"
#include "game/flow/analytics/LogEventData.h"
#include "game/flow/analytics/LogEventSystemConfiguration.h"

/// The one dispatcher of the game's analytics: every event and user property goes to each added
/// module, in the order they were added, on the caller's thread. It knows no event names. With no
/// module added, what is sent goes nowhere. Main thread only.
class LogEventSystem
{
public:
	static constexpr std::string_view kDefaultColour = "41BE4F";

	static const LogEventSystemConfiguration& Configuration() { return s_Configuration; }
	/// Sets the words sent for booleans.
	static void Initialize(LogEventSystemConfiguration configuration);
	/// Appends a module; one added twice hears everything twice.
	static void AddModule(std::shared_ptr<ILogEventModule> module);
	/// Removes every module.
	static void Release();
	static size_t ModuleCount() { return s_EventModules.size(); }

	static void SendEvent(const LogEventData& logData);
	static void SendEvent(std::string eventName);
	static void UpdateUserProperty(std::string_view propertyName, std::string_view value);
	// Without this a literal text would be taken as a bool.
	static void UpdateUserProperty(std::string_view propertyName, const char* value);
	/// The plain decimal text.
	static void UpdateUserProperty(std::string_view propertyName, int value);
	/// The configured word.
	static void UpdateUserProperty(std::string_view propertyName, bool value);

	/// One console line "<b><color=#" colour ">[" tag "]</color></b> " log; `colour` is six
	/// hexadecimal digits of RGB.
	static void Print(std::string_view tag, std::string_view log, std::string_view colour);
	/// The colour as the hexadecimal text of its 8-bit channels (alpha dropped).
	static void Print(std::string_view tag, std::string_view log, const Engine::Color& colour);
	static void Print(std::string_view tag, std::string_view log);

	/// "RRGGBB" of the colour, upper case.
	static std::string ToHexRGB(const Engine::Color& colour);

private:
	static inline std::vector<std::shared_ptr<ILogEventModule>> s_EventModules;
	static inline std::string s_sb;
	static inline LogEventSystemConfiguration s_Configuration;
};
