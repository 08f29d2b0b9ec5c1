/*
 * Forwards typed reads and writes to Engine::Preferences, with each write followed by Save. The
 * bool pair goes through the int pair, so a bool and an int under one key share a value.
 */
#include "game/flow/save/UtilPrefs.h"

#include "engine/platform/Preferences.h"

int UtilPrefs::GetInt(std::string_view key, int defaultValue)
{
	return Engine::Preferences::GetInt(key, defaultValue);
}

void UtilPrefs::SetInt(std::string_view key, int value)
{
	Engine::Preferences::SetInt(key, value);
	Engine::Preferences::Save();
}

bool UtilPrefs::GetBool(std::string_view key, bool defaultValue)
{
	// The default travels as 1 or 0 too. A stored 2 or -1 also reads as true.
	return GetInt(key, defaultValue ? 1 : 0) != 0;
}

void UtilPrefs::SetBool(std::string_view key, bool value)
{
	SetInt(key, value ? 1 : 0);
}

float UtilPrefs::GetFloat(std::string_view key, float defaultValue)
{
	return Engine::Preferences::GetFloat(key, defaultValue);
}

void UtilPrefs::SetFloat(std::string_view key, float value)
{
	Engine::Preferences::SetFloat(key, value);
	Engine::Preferences::Save();
}

std::string UtilPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
	return Engine::Preferences::GetString(key, defaultValue);
}

void UtilPrefs::SetString(std::string_view key, std::string_view value)
{
	Engine::Preferences::SetString(key, value);
	Engine::Preferences::Save();
}
