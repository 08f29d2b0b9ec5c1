#pragma once

namespace Korvo::Demo
{

/// The demo's sprite atlas "DemoAtlas", drawn in code: the green, grey and red button faces the
/// popups switch between, and the star of the rating popup.
class DemoArt
{
public:
	static constexpr const char* kAtlas = "DemoAtlas";
	/// Draws and registers the atlas; a second call does nothing.
	static void Register();
};

} // namespace Korvo::Demo
