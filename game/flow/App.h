#pragma once

#include <functional>
#include <string>

#include "Korvo/MonoSingletonDontDestory.h"
#include "engine/Routine.h"

/// The application object: lives for the whole process, loads the tables when it wakes and
/// changes scenes through Run.
class App : public Korvo::MonoSingletonDontDestory<App>
{
public:
	/// The one way the game changes scenes: an asynchronous load whose activation is held back
	/// until its progress reaches 0.9, looked at once per frame; then the callback.
	static void Run(const std::string& sceneName, std::function<void()> onSceneLoad = {});
	/// The same on a given instance.
	void RunInternal(const std::string& sceneName, std::function<void()> onSceneLoad = {});

protected:
	void Awake() override;
	void Start() override;

private:
	Engine::Routine LoadScene(std::string sceneName, std::function<void()> onSceneLoad);
};
