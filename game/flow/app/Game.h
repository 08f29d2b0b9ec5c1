#pragma once

#include "Korvo/Singletons/MonoSingletonWithCreate.h"
#include "game/flow/analytics/Analytics/Time.h"

/// The game-scene step: sets a run up on every load of the "Game" scene and tears it down
/// before the reload.
class Game : public Korvo::MonoSingletonWithCreate<Game>
{
public:
	/// The developer test panel, made only while the test mode is on.
	static constexpr const char* kTestPanel = "Prefab/UI/UITestMode";

	/// The game clock, started again at every load of the game scene; its screen time is the
	/// run's play time.
	static inline Analytics::Time s_time;

	/// The clock's times as of this frame.
	float realtimeSinceGameLoad = 0.0f;
	float screentimeSinceGameLoad = 0.0f;

	static float RealtimeSinceGameLoad() { return s_time.Realtime(); }
	static float ScreentimeSinceGameLoad() { return s_time.Screentime(); }

	/// The callback of every load of the "Game" scene.
	void Init();
	/// The scene set-up.
	void OnInit();
	/// Tears the run down before a reload.
	void Release();

	void OnApplicationPause(bool paused) override;

protected:
	void Update() override;
	void OnDestroy() override;

private:
	void OpenTestPanel();
};
