// korvo-demo: the framework's demo application.
#include "engine/AppRunner.h"
#include "engine/SceneManager.h"

int main(int argc, char** argv)
{
	Engine::AppDescription app;
	app.name = "korvo-demo";
	app.summary = "The framework's demo application. Opens a window when a display is there.";
	app.firstScene = "Demo";
	app.registerContent = []
	{
		// Empty until the demo's boot object takes its place.
		Engine::SceneManager::Register("Demo", [] {});
	};
	return Engine::AppRunner::Run(argc, argv, app);
}
