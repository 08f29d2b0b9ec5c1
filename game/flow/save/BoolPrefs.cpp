#include "game/flow/BoolPrefs.h"

#include "game/flow/UtilPrefs.h"

bool BoolPrefs::Value() const
{
	return UtilPrefs::GetBool(Name(), m_defaultValue);
}

void BoolPrefs::SetValue(bool value)
{
	UtilPrefs::SetBool(Name(), value);
}
