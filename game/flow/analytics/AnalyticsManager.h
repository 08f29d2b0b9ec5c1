#pragma once

#include "Korvo/Singletons/MonoSingletonWithCreateDontDestory.h"

/// Counts app sessions across pauses: coming back after more than `sessionTimeout` seconds of
/// real time (which keeps counting in the background) starts a new session. Created on first
/// access and kept across scene loads.
class AnalyticsManager : public Korvo::MonoSingletonWithCreateDontDestory<AnalyticsManager>
{
public:
	int sessionTimeout = 300;
	/// What the development key U adds to every play clock's offset each time it goes down;
	/// nothing sets it, so the key moves no clock.
	float offset = 0.0f;

	void Initialize() {}
	void OnApplicationPause(bool paused) override;

	/// The first touch of the game on this device: stores it and sends "FIRST_USER_INTERACTION".
	/// In the first session the app's screen time so far is stored as "session_time" and sent as
	/// the event's value. Nothing happens once a first touch is stored.
	static void ReportFirstUserInteraction();

protected:
	/// The development key.
	void Update() override;

private:
	bool m_isPauseState = false;
	/// Real seconds since start-up when the last pause began.
	double m_appPauseTimestamp = 0.0;
};
