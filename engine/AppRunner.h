#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AppSwitch.h"
#include "engine/EngineSystem.h"
#include "engine/LaunchOptions.h"
#include "engine/input/InputSource.h"

namespace Engine
{

/// What a program is: its name (also the name of its data folder), a line for its usage text,
/// the registrations of its types, templates and scenes, the scene it starts in, and the
/// switches of its own that its command line takes.
struct AppDescription
{
	std::string name;
	std::string summary;
	/// The version text of the program ("0.1.0").
	std::string version;
	/// The prefix of the environment variables the program reads: `<prefix>_RESOURCES` names the resources
	/// folder, `<prefix>_FONTS` the fonts folder. Empty: none is read.
	std::string environmentPrefix;
	/// The resources folder when the environment names none; empty keeps "Resources" in the working folder.
	std::filesystem::path resources;
	std::string firstScene;
	std::function<void()> registerContent;
	std::vector<AppSwitch> switches;
};

/// Runs a program of the engine from its command line: reads the options, sets the data folder,
/// opens the preferences, seeds the random generators, opens a window when one can be opened
/// (otherwise runs headless), loads the first scene and runs the frame loop. Exit codes: 0 after
/// a normal end, 1 when start-up fails, 2 for a usage error.
class AppRunner
{
public:
	static int Run(int argc, const char* const* argv, const AppDescription& app);
	static int Run(const std::vector<std::string_view>& arguments, const AppDescription& app, std::ostream& out,
	               std::ostream& err);

	/// The options of the run in progress.
	static const LaunchOptions& Options();

	/// Whether a display server is there to open a window on.
	static bool DisplayAvailable();

private:
	/// Points resources and fonts where the program and its environment say.
	static void UseFolders(const AppDescription& app);
	static int RunLoop(const AppDescription& app, std::shared_ptr<InputSource> input, std::ostream& err);
	/// Opens a window when a display is there and a window is wanted, else the offscreen display;
	/// records in `options` which one it got. `input` replaces the devices when given.
	static bool StartPlatform(const AppDescription& app, LaunchOptions& options, std::shared_ptr<InputSource> input);
};

} // namespace Engine
