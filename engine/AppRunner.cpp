#include "engine/AppRunner.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "engine/Application.h"
#include "engine/CommandLine.h"
#include "engine/EngineTypes.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Random.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Storage.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Font.h"

namespace Engine
{

namespace
{
LaunchOptions g_options;
volatile std::sig_atomic_t g_stopRequested = 0;

// Does nothing but set a flag, since little else is allowed in a signal handler. RunnerSystem
// picks it up at the end of the frame, so the frame in progress is completed.
void RequestStop(int)
{
	g_stopRequested = 1;
}

/// Ends the loop on SIGINT or SIGTERM, so the normal shutdown (and the preference save) runs,
/// and saves preferences when the application goes to the background.
class RunnerSystem final : public EngineSystem
{
public:
	// Asked also while the application is paused, so a stop is heard in the background too.
	bool WantsQuit() const override { return g_stopRequested != 0; }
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
		// A signal that ended an earlier run in this process would otherwise stop this one after
		// its first frame.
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

void AppRunner::UseFolders(const AppDescription& app)
{
	Application::SetVersion(app.version);
	const auto variable = [&app](const char* name) -> const char*
	{
		if (app.environmentPrefix.empty())
			return nullptr;
		const char* value = std::getenv((app.environmentPrefix + "_" + name).c_str());
		return value && *value ? value : nullptr;
	};
	if (const char* resources = variable("RESOURCES"))
		Resources::SetRoot(resources);
	else if (!app.resources.empty())
		Resources::SetRoot(app.resources);
	if (const char* fonts = variable("FONTS"))
		Font::SetDirectory(fonts);
}

int AppRunner::Run(const std::vector<std::string_view>& arguments, const AppDescription& app, std::ostream& out,
                   std::ostream& err)
{
	LaunchOptions options;
	std::string error;
	const std::string defaultFolder = Storage::DefaultDataFolder(app.name).string();
	const std::string usage = CommandLine::Usage(app.name, app.summary, defaultFolder, app.switches);
	if (!CommandLine::Parse(arguments, options, error, app.switches))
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
	UseFolders(app);
	g_options = options;
	for (size_t i = 0; i < options.switches.size(); ++i)
		for (const AppSwitch& programSwitch : app.switches)
		{
			if (programSwitch.name != options.switches[i])
				continue;
			if (programSwitch.TakesValue() && programSwitch.onValue &&
			    !programSwitch.onValue(options.switchValues[i], error))
			{
				err << app.name << ": option " << programSwitch.name << " " << error << "\n" << usage;
				return 2;
			}
			if (!programSwitch.TakesValue() && programSwitch.onSet)
				programSwitch.onSet();
		}
	std::shared_ptr<InputSource> input;
	if (!options.inputScript.empty())
	{
		// A script that cannot be played is a bad option: running on without it would be a
		// different run from the one asked for.
		input = ScriptedInput::Load(options.inputScript, error);
		if (!input)
		{
			err << app.name << ": input script " << options.inputScript.string() << " not played: " << error << "\n"
			    << usage;
			return 2;
		}
	}
	if (!Storage::SetDataFolder(options.dataDir))
		return 1;
	return RunLoop(app, std::move(input), err);
}

int AppRunner::RunLoop(const AppDescription& app, std::shared_ptr<InputSource> input, std::ostream& err)
{
	LaunchOptions& options = g_options;
	const uint64_t seed = options.seed.value_or(RandomGenerator("Engine.LaunchSeed").NextBits());
	Random::InitState(seed);

	if (!StartPlatform(app, options, std::move(input)))
	{
		err << app.name << ": neither a window nor an offscreen display could be opened\n";
		return 1;
	}
	Log::Info(app.name + ": " + (options.headless ? "headless" : "windowed") + ", data folder " +
	          Storage::DataFolder().string() + ", seed " + std::to_string(seed));

	Preferences::Open(Storage::DataFolder() / "preferences.db");
	RunnerSystem runner;
	Application& application = Application::Instance();
	application.AddSystem(&runner);
	if (!options.screenshot.empty())
		Screenshot::Request(options.screenshot.string(), options.screenshotFrame);
	Time::UseBootClock(!options.headless);

	EngineTypes::Register();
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
	// The reason is in the log already.
	if (!application.Failure().empty())
		status = 1;
	// A screenshot asked for and not written is a failed run: whoever asked would look at nothing.
	for (const std::string& missed : Screenshot::Pending())
	{
		err << app.name << ": screenshot not written, the run ended first: " << missed << "\n";
		status = 1;
	}
	for (const std::string& failed : Screenshot::Failed())
	{
		err << app.name << ": screenshot " << failed << " could not be written\n";
		status = 1;
	}
	application.Shutdown();
	application.RemoveSystem(&runner);
	Platform::Stop();
	Preferences::Close();
	return status;
}

const LaunchOptions& AppRunner::Options()
{
	return g_options;
}

bool AppRunner::StartPlatform(const AppDescription& app, LaunchOptions& options, std::shared_ptr<InputSource> input)
{
	PlatformOptions platform;
	platform.input = std::move(input);
	platform.display.title = app.name;
	const bool wantWindow = !options.headless && DisplayAvailable();
	if (!options.headless && !wantWindow)
		Log::Info("no display; running headless");
	if (!wantWindow)
	{
		// Whatever touches SDL then finds no window and no sound card.
		setenv("SDL_VIDEODRIVER", "dummy", 1);
		setenv("SDL_AUDIODRIVER", "dummy", 1);
	}
	platform.display.mode = wantWindow ? DisplayMode::Window : DisplayMode::Offscreen;
	// Headless sound still plays through the mixer, to SDL's dummy device, so it runs as in a window.
	platform.audio = wantWindow ? AudioMode::Auto : AudioMode::Device;
	bool started = Platform::Start(platform);
	if (!started && wantWindow)
	{
		Log::Info("no window could be opened; running headless");
		platform.display.mode = DisplayMode::Offscreen;
		started = Platform::Start(platform);
	}
	options.headless = Platform::IsHeadless();
	return started;
}

bool AppRunner::DisplayAvailable()
{
	const char* x11 = std::getenv("DISPLAY");
	const char* wayland = std::getenv("WAYLAND_DISPLAY");
	// An empty variable counts as unset: DISPLAY="" without WAYLAND_DISPLAY gives false.
	return (x11 && *x11) || (wayland && *wayland);
}

} // namespace Engine
