/*
 * Goes to UtilPrefs on each read and write, keeping no copy here.
 */
#include "game/flow/save/BoolPrefs.h"

#include "game/flow/save/UtilPrefs.h"

bool BoolPrefs::Value() const
{
	return UtilPrefs::GetBool(Name(), m_defaultValue);
}

void BoolPrefs::SetValue(bool value)
{
	UtilPrefs::SetBool(Name(), value);
}
