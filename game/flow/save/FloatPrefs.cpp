/*
 * Hands each read and write to UtilPrefs under the entry's name, uncached.
 */
#include "game/flow/save/FloatPrefs.h"

#include "game/flow/save/UtilPrefs.h"

float FloatPrefs::Value() const
{
	return UtilPrefs::GetFloat(Name(), m_defaultValue);
}

void FloatPrefs::SetValue(float value)
{
	UtilPrefs::SetFloat(Name(), value);
}
