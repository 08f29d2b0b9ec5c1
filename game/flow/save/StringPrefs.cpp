/*
 * Passes a string preference through to UtilPrefs under the key Name(), caching nothing.
 */
#include "game/flow/save/StringPrefs.h"

#include "game/flow/save/UtilPrefs.h"

std::string StringPrefs::Value() const
{
	return UtilPrefs::GetString(Name(), m_defaultValue);
}

void StringPrefs::SetValue(std::string value)
{
	UtilPrefs::SetString(Name(), value);
}
