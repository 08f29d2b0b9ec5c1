// game/flow/app: the application, title and game scenes, sessions.
#pragma once

#include <functional>
#include <string>

#include "Korvo/Singletons/MonoSingletonDontDestory.h"
#include "engine/Routine.h"
#include "game/flow/analytics/Analytics/Time.h"

/// The application object: lives for the whole process, starts the application clock, sets the
/// device up (screen always on, one touch, 60 frames a second, paused in the background) and
/// loads the tables when it wakes, and changes scenes through Run.
class App : public Korvo::MonoSingletonDontDestory<App>
{
public:
	static constexpr int kTargetFrameRate = 60;

	/// The application clock: started when App wakes, its screen time stopped while paused.
	static inline Analytics::Time s_time;

	/// The clock's times as of this frame.
	float realtimeSinceAppStartup = 0.0f;
	float screentimeSinceAppStartup = 0.0f;

	static float RealtimeSinceAppStartup() { return s_time.Realtime(); }
	static float ScreentimeSinceAppStartup() { return s_time.Screentime(); }

	/// The one way the game changes scenes: an asynchronous load whose activation is held back
	/// until its progress reaches 0.9, looked at once per frame; then the callback.
	static void Run(const std::string& sceneName, std::function<void()> onSceneLoad = {});
	/// The same on a given instance.
	void RunInternal(const std::string& sceneName, std::function<void()> onSceneLoad = {});

	void OnApplicationPause(bool paused) override;

protected:
	void Awake() override;
	void Start() override;
	void Update() override;
	void OnDestroy() override;

private:
	Engine::Routine LoadScene(std::string sceneName, std::function<void()> onSceneLoad);

	/// False when the design data is broken: the run has failed and the title never starts.
	bool m_dataReady = false;
};
