/*
 * Fills an application description from the caller's texts and build-time macros, with the
 * resource folder placed under the source directory.
 */
#include "Korvo/Core/KorvoProgram.h"

namespace Korvo
{

Engine::AppDescription KorvoProgram::Describe(std::string name, std::string summary)
{
	Engine::AppDescription app;
	app.name = std::move(name);
	app.summary = std::move(summary);
	app.version = KORVO_APP_VERSION;
	app.environmentPrefix = "KORVO";
	app.resources = std::filesystem::path(KORVO_SOURCE_DIR) / "Resources";
	return app;
}

} // namespace Korvo
