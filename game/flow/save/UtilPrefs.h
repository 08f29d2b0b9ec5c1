#pragma once

#include <string>
#include <string_view>

/// The device preferences by key. Every setter saves the store at once, so a value written here
/// survives the process being killed right after.
class UtilPrefs
{
public:
	static int GetInt(std::string_view key, int defaultValue);
	static void SetInt(std::string_view key, int value);
	/// True when the stored integer is not 0.
	static bool GetBool(std::string_view key, bool defaultValue);
	/// Stores 1 or 0.
	static void SetBool(std::string_view key, bool value);
	static float GetFloat(std::string_view key, float defaultValue);
	static void SetFloat(std::string_view key, float value);
	static std::string GetString(std::string_view key, std::string_view defaultValue);
	static void SetString(std::string_view key, std::string_view value);
};
