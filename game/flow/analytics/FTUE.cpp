/*
 * Gates funnel steps by session number and a stored flag per step, then sends them through LOG
 * with times from VolatileData.
 */
#include "game/flow/analytics/FTUE.h"

#include "game/flow/analytics/LOG.h"
#include "game/flow/analytics/VolatileData.h"
#include "game/flow/save/PersistentData.h"
#include "game/flow/save/UtilPrefs.h"

bool FTUE::IS_FIRST(std::string_view key)
{
	return PersistentData::SESSION_COUNT() == 1 && UtilPrefs::GetBool(key, true);
}

void FTUE::REPORT(std::string_view key)
{
	if (PersistentData::SESSION_COUNT() != 1)
		return;
	UtilPrefs::SetBool(key, false);
	// Both timespans are read before the timestamp moves; updating it first would lose the time
	// since the previous step.
	LOG::FTUE_FUNNEL(key, VolatileData::LogTimespan(), VolatileData::LogStartTimespan());
	VolatileData::UpdateLogTimestamp();
}

void FTUE::REPORT_IF_FIRST(std::string_view key)
{
	if (IS_FIRST(key))
		REPORT(key);
}
