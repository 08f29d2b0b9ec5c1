/*
 * Counts live holds so that nested pauses save and restore the time scale once.
 */
#include "game/combat/GamePause.h"

#include "engine/Time.h"

GamePause::GamePause()
{
	if (s_holds++ == 0)
	{
		// Saved by the first hold only; a later one would save the 0 set below.
		s_resumeScale = Engine::Time::TimeScale();
		Engine::Time::SetTimeScale(0.0f);
	}
}

GamePause::~GamePause()
{
	if (m_holding && --s_holds == 0)
		Engine::Time::SetTimeScale(s_resumeScale);
}
