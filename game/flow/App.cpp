/*
 * Does the process-wide set-up and moves between scenes. Awake fixes the locale before the tables
 * load, Start opens the title, and Run starts a coroutine that polls the load each frame.
 */
#include "game/flow/App.h"

#include <clocale>
#include <locale>

#include "Korvo/DB/Table.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "game/flow/Title.h"

void App::Awake()
{
	Korvo::MonoSingletonDontDestory<App>::Awake();
	Engine::Log::Tagged("AppRuntime", "Initialize", "00FFFF");
	// Numbers are formatted and parsed the same way on every machine.
	std::locale::global(std::locale::classic());
	std::setlocale(LC_ALL, "C");
	Korvo::Table::Table::Init();
}

void App::Start()
{
	Run("Title", [] { Title::Instance()->Init(); });
}

void App::Run(const std::string& sceneName, std::function<void()> onSceneLoad)
{
	if (App* app = Instance())
		app->RunInternal(sceneName, std::move(onSceneLoad));
}

void App::RunInternal(const std::string& sceneName, std::function<void()> onSceneLoad)
{
	StartCoroutine(LoadScene(sceneName, std::move(onSceneLoad)));
}

// Arguments are taken by value, as the coroutine outlives the call that started it.
Engine::Routine App::LoadScene(std::string sceneName, std::function<void()> onSceneLoad)
{
	auto operation = Engine::SceneManager::LoadSceneAsync(sceneName);
	if (!operation)
		co_return;
	operation->allowSceneActivation = false;
	while (true)
	{
		if (operation->isDone)
		{
			// Runs only after the load is done, so the callback can reach the new scene's objects.
			if (onSceneLoad)
				onSceneLoad();
			co_return;
		}
		if (operation->progress >= 0.9f)
			operation->allowSceneActivation = true;
		co_await Engine::WaitFrame();
	}
}
