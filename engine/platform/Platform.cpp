/*
 * Opens and closes the display, audio and input, and sets the order in which the engine's systems
 * join the frame loop. The display opens first, because the audio mode and the default input
 * source depend on whether it has a window.
 */
#include "engine/platform/Platform.h"

#include "engine/Application.h"
#include "engine/input/DeviceInput.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/DevPanels.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"

namespace Engine
{

bool Platform::Start(const PlatformOptions& options)
{
	Application& application = Application::Instance();
	EngineSystem* const order[] = {&Display::Instance(), &Input::Instance(), &EventSystem::Instance(),
	                               &TweenManager::Instance(), &AudioSystem::Instance()};
	for (EngineSystem* system : order)
	{
		// Taken out first, so that a repeated Start ends with the systems in this order again.
		application.RemoveSystem(system);
		application.AddSystem(system);
	}
	if (!Display::Instance().Open(options.display))
		return false;
	const bool window = Display::Instance().IsWindow();
	// A mode asked for by name is kept; only Auto turns into Recording without a window.
	AudioSystem::Instance().Open(options.audio == AudioMode::Auto && !window ? AudioMode::Recording : options.audio);
	Input::Instance().SetDefaultSource(window ? std::make_shared<DeviceInput>() : nullptr);
	if (options.input)
		Input::Instance().SetSource(options.input);
	return true;
}

void Platform::Stop()
{
	Input::Instance().SetDefaultSource(nullptr);
	DevPanels::Shutdown();
	Font::Shutdown();
	AudioSystem::Instance().Close();
	Display::Instance().Close();
}

bool Platform::IsHeadless()
{
	return !Display::Instance().IsWindow();
}

} // namespace Engine
