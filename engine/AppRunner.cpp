#include "engine/AppRunner.h"

#include <csignal>
#include <cstdlib>
#include <iostream>

#include "engine/Application.h"
#include "engine/CommandLine.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Storage.h"
#include "engine/Time.h"

namespace Engine
{

namespace
{
LaunchOptions g_options;
AppRunner::WindowFactory g_windowFactory;
volatile std::sig_atomic_t g_stopRequested = 0;

void RequestStop(int)
{
	g_stopRequested = 1;
}

/// Ends the loop on SIGINT or SIGTERM, so the normal shutdown (and the preference save) runs,
/// and saves preferences when the application goes to the background.
class RunnerSystem final : public EngineSystem
{
public:
	void EndFrame() override
	{
		if (g_stopRequested)
			Application::Instance().Quit();
	}
	void ApplicationPaused(bool paused) override
	{
		if (paused)
			Preferences::Save();
	}
};

/// Installs the stop handlers for the length of a run.
class StopSignals
{
public:
	StopSignals()
	{
		g_stopRequested = 0;
		m_interrupt = std::signal(SIGINT, RequestStop);
		m_terminate = std::signal(SIGTERM, RequestStop);
	}
	~StopSignals()
	{
		std::signal(SIGINT, m_interrupt);
		std::signal(SIGTERM, m_terminate);
	}

private:
	void (*m_interrupt)(int);
	void (*m_terminate)(int);
};
} // namespace

int AppRunner::Run(int argc, const char* const* argv, const AppDescription& app)
{
	std::vector<std::string_view> arguments;
	for (int i = 1; i < argc; ++i)
		arguments.emplace_back(argv[i]);
	return Run(arguments, app, std::cout, std::cerr);
}

int AppRunner::Run(const std::vector<std::string_view>& arguments, const AppDescription& app, std::ostream& out,
                   std::ostream& err)
{
	LaunchOptions options;
	std::string error;
	const std::string defaultFolder = Storage::DefaultDataFolder(app.name).string();
	const std::string usage = CommandLine::Usage(app.name, app.summary, defaultFolder);
	if (!CommandLine::Parse(arguments, options, error))
	{
		err << app.name << ": " << error << "\n" << usage;
		return 2;
	}
	if (options.help)
	{
		out << usage;
		return 0;
	}
	if (options.dataDir.empty())
		options.dataDir = defaultFolder;
	g_options = options;
	if (!Storage::SetDataFolder(options.dataDir))
		return 1;
	return RunLoop(app, err);
}

int AppRunner::RunLoop(const AppDescription& app, std::ostream& err)
{
	LaunchOptions& options = g_options;
	const uint64_t seed = options.seed.value_or(RandomGenerator("Engine.LaunchSeed").NextBits());
	Random::InitState(seed);

	std::unique_ptr<EngineSystem> window;
	if (!options.headless && DisplayAvailable() && g_windowFactory)
		window = g_windowFactory(options);
	if (!options.headless && !window)
		Log::Info(DisplayAvailable() ? "no window system could be opened; running headless"
		                             : "no display; running headless");
	options.headless = !window;
	if (options.headless)
	{
		// Whatever touches SDL then finds no window and no sound card.
		setenv("SDL_VIDEODRIVER", "dummy", 1);
		setenv("SDL_AUDIODRIVER", "dummy", 1);
	}
	Log::Info(app.name + ": " + (options.headless ? "headless" : "windowed") + ", data folder " +
	          Storage::DataFolder().string() + ", seed " + std::to_string(seed));

	Preferences::Open(Storage::DataFolder() / "preferences.db");
	RunnerSystem runner;
	Application& application = Application::Instance();
	if (window)
		application.AddSystem(window.get());
	application.AddSystem(&runner);
	Time::UseBootClock(!options.headless);

	if (app.registerContent)
		app.registerContent();
	int status = 0;
	StopSignals signals;
	if (!SceneManager::LoadSceneNow(app.firstScene))
	{
		err << app.name << ": the first scene '" << app.firstScene << "' cannot be loaded\n";
		status = 1;
	}
	else
		application.Run(options.frames.value_or(-1), !options.headless);

	application.Shutdown();
	application.RemoveSystem(&runner);
	if (window)
		application.RemoveSystem(window.get());
	Preferences::Close();
	return status;
}

const LaunchOptions& AppRunner::Options()
{
	return g_options;
}

void AppRunner::SetWindowFactory(WindowFactory factory)
{
	g_windowFactory = std::move(factory);
}

bool AppRunner::DisplayAvailable()
{
	const char* x11 = std::getenv("DISPLAY");
	const char* wayland = std::getenv("WAYLAND_DISPLAY");
	return (x11 && *x11) || (wayland && *wayland);
}

} // namespace Engine
