/*
 * Fetches and stores the integer through UtilPrefs on each call, uncached.
 */
#include "game/flow/save/IntPrefs.h"

#include "game/flow/save/UtilPrefs.h"

int IntPrefs::Value() const
{
	return UtilPrefs::GetInt(Name(), m_defaultValue);
}

void IntPrefs::SetValue(int value)
{
	UtilPrefs::SetInt(Name(), value);
}
