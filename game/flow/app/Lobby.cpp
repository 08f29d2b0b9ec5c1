/*
 * Runs a static play clock from Awake until the object is destroyed, pausing it with the
 * application and copying its times into fields each frame.
 */
#include "game/flow/app/Lobby.h"

#include "game/flow/analytics/LogEventSystem.h"

void Lobby::Awake()
{
	Korvo::MonoSingletonWithCreate<Lobby>::Awake();
	LogEventSystem::Print("Scene", "Lobby", Engine::Color{0.5f, 0.5f, 0.5f, 1.0f});
	s_time.Start();
}

void Lobby::Update()
{
	realtimeSinceLobbyLoad = s_time.Realtime();
	screentimeSinceLobbyLoad = s_time.Screentime();
}

void Lobby::OnApplicationPause(bool paused)
{
	s_time.Pause(paused);
}

void Lobby::OnDestroy()
{
	Korvo::MonoSingletonWithCreate<Lobby>::OnDestroy();
	// The static clock would otherwise count on after the lobby is gone.
	s_time.Pause(true);
}
