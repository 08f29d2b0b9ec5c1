/*
 * Passes an enemy kill to the first-session funnel, which reports just the first one.
 */
#include "game/flow/GameRunBridge.h"

#include "game/flow/FTUE.h"
#include "game/flow/LOG_VALUES.h"

void GameRunBridge::ReportEnemyKilled()
{
	FTUE::REPORT_IF_FIRST(LOG_VALUES::_05_First_Enemy_Killed);
}
