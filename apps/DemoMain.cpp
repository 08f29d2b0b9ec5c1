// korvo-demo: the framework's demo application.
#include "Korvo/Template/Demo/DemoScene.h"
#include "engine/AppRunner.h"

// Only describes the program: Register is passed as a function for the runner, whose result
// becomes the exit code.
int main(int argc, char** argv)
{
	Engine::AppDescription app;
	app.name = "korvo-demo";
	app.summary = "The framework's demo application. Opens a window when a display is there.";
	app.firstScene = Korvo::Demo::DemoScene::kScene;
	app.registerContent = Korvo::Demo::DemoScene::Register;
	return Engine::AppRunner::Run(argc, argv, app);
}
