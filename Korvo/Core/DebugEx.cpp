/*
 * Four entry points pass a level and a prefix to one file-local function, which tests the
 * preference switch, builds the line and hands it to the engine log.
 */
#include "Korvo/Core/DebugEx.h"

#include <string>

#include "Korvo/Core/KorvoPreferences.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace Korvo
{

namespace
{
void Write(Engine::LogLevel level, std::string_view prefix, std::string_view message, const Engine::Object* context)
{
	// Tested before the line is built, so a silenced call does no string work.
	if (!KorvoPreferences::IsEnableLog())
		return;
	std::string line(prefix);
	line += message;
	// For example "Saved" with an object named "Slot" gives "[Korvo] Saved (Slot)".
	if (context)
		line += " (" + context->GetName() + ")";
	Engine::Log::Write(level, line);
}
} // namespace

void DebugEx::Log(std::string_view message, const Engine::Object* context)
{
	Write(Engine::LogLevel::Info, "[Korvo] ", message, context);
}

void DebugEx::LogWarning(std::string_view message, const Engine::Object* context)
{
	Write(Engine::LogLevel::Warning, "[Korvo] ", message, context);
}

void DebugEx::LogError(std::string_view message, const Engine::Object* context)
{
	Write(Engine::LogLevel::Error, "[Korvo] ", message, context);
}

void DebugEx::LogException(const std::exception& exception, const Engine::Object* context)
{
	Write(Engine::LogLevel::Error, "", exception.what(), context);
}

} // namespace Korvo
