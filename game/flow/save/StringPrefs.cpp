#include "game/flow/StringPrefs.h"

#include "game/flow/UtilPrefs.h"

std::string StringPrefs::Value() const
{
	return UtilPrefs::GetString(Name(), m_defaultValue);
}

void StringPrefs::SetValue(std::string value)
{
	UtilPrefs::SetString(Name(), value);
}
