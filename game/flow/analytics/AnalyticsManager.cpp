/*
 * Turns application pauses into session changes and records the player's first touch. A pause
 * stores its start time, and the matching resume compares the time away with the timeout. The
 * first touch is guarded by a stored flag, so it is sent once.
 */
#include "game/flow/analytics/AnalyticsManager.h"

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/PreferencesTransaction.h"
#include "game/flow/analytics/Analytics/Time.h"
#include "game/flow/analytics/LOG.h"
#include "game/flow/analytics/LogEventSystem.h"
#include "game/flow/app/App.h"
#include "game/flow/save/PersistentData.h"

void AnalyticsManager::Update()
{
	if (Engine::Input::GetKeyDown(Engine::KeyCode::U))
		Analytics::Time::SetOffset(Analytics::Time::Offset() + offset);
}

void AnalyticsManager::OnApplicationPause(bool paused)
{
	// A repeated notification of the same state is dropped; otherwise a second pause would move
	// the timestamp and shorten the measured absence.
	if (paused == m_isPauseState)
		return;
	m_isPauseState = paused;
	const double now = Engine::Time::RealtimeSinceStartup();
	if (paused)
	{
		m_appPauseTimestamp = now;
		return;
	}
	// The limit itself does not count: with 300, an absence of exactly 300 seconds keeps the
	// session.
	if (now - m_appPauseTimestamp > sessionTimeout)
	{
		PersistentData::UpdateSession();
		LogEventSystem::Print("Log", "<b>ChangeSession :</b> " + std::to_string(PersistentData::SESSION_COUNT()),
		                      "FC6203");
	}
}

void AnalyticsManager::ReportFirstUserInteraction()
{
	if (PersistentData::FIRST_TOUCH_DONE())
		return;
	Engine::PreferencesTransaction transaction;
	// Stored before either event goes out, so later touches return at the top.
	PersistentData::FIRST_TOUCH_DONE(true);
	if (!PersistentData::FIRST_SESSION())
	{
		// In a later session the screen time says nothing about the first one, so no value is
		// sent.
		LOG::FIRST_USER_INTERACTION(false);
		return;
	}
	// Without this the event would carry a time that nothing ever measured.
	PersistentData::FIRST_SESSION_TIME_SECONDS(App::ScreentimeSinceAppStartup());
	LOG::FIRST_USER_INTERACTION(PersistentData::FIRST_SESSION_TIME_SECONDS(), true);
}
