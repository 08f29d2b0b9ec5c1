/*
 * Reads both moments from the engine's real-time clock and measures spans against its current
 * value.
 */
#include "game/flow/analytics/VolatileData.h"

#include "engine/Time.h"

void VolatileData::Initialize()
{
	s_logStartTimestamp = Engine::Time::RealtimeSinceStartup();
	// The start also counts as a step, so LogTimespan runs from here until the next mark.
	UpdateLogTimestamp();
}

void VolatileData::UpdateLogTimestamp()
{
	s_logTimestamp = Engine::Time::RealtimeSinceStartup();
}

float VolatileData::LogStartTimespan()
{
	// Subtracted as doubles and narrowed only afterwards, so a short span stays exact late in a
	// long uptime.
	return static_cast<float>(Engine::Time::RealtimeSinceStartup() - s_logStartTimestamp);
}

float VolatileData::LogTimespan()
{
	return static_cast<float>(Engine::Time::RealtimeSinceStartup() - s_logTimestamp);
}
