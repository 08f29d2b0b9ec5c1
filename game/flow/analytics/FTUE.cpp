#include "game/flow/FTUE.h"

#include "game/flow/LOG.h"
#include "game/flow/PersistentData.h"
#include "game/flow/UtilPrefs.h"
#include "game/flow/VolatileData.h"

bool FTUE::IS_FIRST(std::string_view key)
{
	return PersistentData::SESSION_COUNT() == 1 && UtilPrefs::GetBool(key, true);
}

void FTUE::REPORT(std::string_view key)
{
	if (PersistentData::SESSION_COUNT() != 1)
		return;
	UtilPrefs::SetBool(key, false);
	LOG::FTUE_FUNNEL(key, VolatileData::LogTimespan(), VolatileData::LogStartTimespan());
	VolatileData::UpdateLogTimestamp();
}

void FTUE::REPORT_IF_FIRST(std::string_view key)
{
	if (IS_FIRST(key))
		REPORT(key);
}
