#pragma once

#include <exception>
#include <string_view>

namespace Engine
{
class Object;
}

namespace Korvo
{

/// The framework's log: lines "[Korvo] <message>" at information, warning or error level, written only while
/// KorvoPreferences::IsEnableLog is on (errors included: the switch silences the framework as a whole). A
/// context object is named after the message.
class DebugEx
{
public:
	static void Log(std::string_view message, const Engine::Object* context = nullptr);
	static void LogWarning(std::string_view message, const Engine::Object* context = nullptr);
	static void LogError(std::string_view message, const Engine::Object* context = nullptr);
	/// The exception's own text, without the prefix, at error level.
	static void LogException(const std::exception& exception, const Engine::Object* context = nullptr);
};

} // namespace Korvo
