#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

namespace Engine
{

/// The engine's own plain sprites, drawn in code on first use and registered as the atlas
/// "Engine": "White", "Circle", "Ring", "Panel" (rounded, nine-sliced), "Knob", "Checkmark",
/// "JoystickBase", "JoystickHandle". White so that colours tint them.
class DefaultSprites
{
public:
	static std::shared_ptr<const Sprite> Get(std::string_view name);
	/// The same, null without a log line when the engine has no sprite of that name.
	static std::shared_ptr<const Sprite> Find(std::string_view name);
};

} // namespace Engine
