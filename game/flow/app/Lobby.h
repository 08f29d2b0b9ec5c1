#pragma once

#include "Korvo/Singletons/MonoSingletonWithCreate.h"
#include "game/flow/analytics/Analytics/Time.h"

/// The lobby step, kept beside the title and game steps for a lobby scene between them; the
/// game's own scenes go from the title straight to the game, so none of them holds it. It keeps
/// its own play clock, started when it wakes.
class Lobby : public Korvo::MonoSingletonWithCreate<Lobby>
{
public:
	static inline Analytics::Time s_time;

	/// The clock's times as of this frame.
	float realtimeSinceLobbyLoad = 0.0f;
	float screentimeSinceLobbyLoad = 0.0f;

	static float RealtimeSinceLobbyLoad() { return s_time.Realtime(); }
	static float ScreentimeSinceLobbyLoad() { return s_time.Screentime(); }

	void OnApplicationPause(bool paused) override;

protected:
	void Awake() override;
	void Update() override;
	void OnDestroy() override;
};
