// korvo-demo: the framework's demo application.
#include "Korvo/Core/KorvoProgram.h"
#include "Korvo/Template/Demo/DemoScene.h"
#include "engine/AppRunner.h"

// Fills in a description of the application, adds the first scene and the function registering its
// content, then hands it to the engine's runner.
int main(int argc, char** argv)
{
	Engine::AppDescription app = Korvo::KorvoProgram::Describe(
	    "korvo-demo", "The framework's demo application. Opens a window when a display is there.");
	app.firstScene = Korvo::Demo::DemoScene::kScene;
	app.registerContent = Korvo::Demo::DemoScene::Register;
	return Engine::AppRunner::Run(argc, argv, app);
}
