#include "game/flow/app/App.h"

#include <clocale>
#include <locale>

#include "Korvo/DB/Table.h"
#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/flow/analytics/LogEventSystem.h"
#include "game/flow/app/DesignData.h"
#include "game/flow/app/Title.h"

void App::Awake()
{
	Korvo::MonoSingletonDontDestory<App>::Awake();
	LogEventSystem::Print("AppRuntime", "Initialize", Engine::Color{0.0f, 1.0f, 1.0f, 1.0f});
	s_time.Start();
	// Numbers are formatted and parsed the same way on every machine.
	std::locale::global(std::locale::classic());
	std::setlocale(LC_ALL, "C");
	// The screen stays on through a run, one finger steers, and a game that is not in front
	// pauses (its clocks stop; a long enough break is a new session).
	Engine::Screen::SetSleepTimeout(Engine::Screen::kNeverSleep);
	Engine::Input::SetMultiTouchEnabled(false);
	Engine::Application& application = Engine::Application::Instance();
	application.SetTargetFrameRate(kTargetFrameRate);
	application.SetRunInBackground(false);
	Korvo::Table::Table::Init();
	// Before the title, which is the first to store anything.
	m_dataReady = DesignData::CheckOrFail();
}

void App::Start()
{
	if (m_dataReady)
		Run("Title", [] { Title::Instance()->Init(); });
}

void App::Update()
{
	realtimeSinceAppStartup = s_time.Realtime();
	screentimeSinceAppStartup = s_time.Screentime();
}

void App::OnApplicationPause(bool paused)
{
	s_time.Pause(paused);
}

void App::OnDestroy()
{
	Korvo::MonoSingletonDontDestory<App>::OnDestroy();
	s_time.Pause(true);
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
			if (onSceneLoad)
				onSceneLoad();
			co_return;
		}
		if (operation->progress >= 0.9f)
			operation->allowSceneActivation = true;
		co_await Engine::WaitFrame();
	}
}
