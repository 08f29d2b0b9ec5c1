// Korvo/Template/Demo: the demo application: boot, states, lobby and toasts.
#pragma once

namespace Korvo::Demo
{

/// The demo's scene "Demo" and the templates it spawns, built in code: the screen root with
/// its layers and the lobby with its samples (DemoSamples), the kept sound manager, the UI
/// manager, the non-framework popup manager and the boot; the
/// UI pool "Prefab/Pool/DemoUIPool" with the toast layer and the toast; the non-framework
/// attendance popup.
class DemoScene
{
public:
	static constexpr const char* kScene = "Demo";
	/// Registers the framework types the demo needs, the art, the templates and the scene.
	static void Register();
};

} // namespace Korvo::Demo
