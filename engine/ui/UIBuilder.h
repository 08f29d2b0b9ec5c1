#pragma once

#include <string>
#include <string_view>

#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine
{

/// The widgets code-built screens are made of (popups, the HUD): rectangles placed
/// against their parent, panels, labels, buttons with a caption and bars that fill. Every
/// graphic but a button's ignores the pointer, so what lies below (the joystick) still gets it.
class UIBuilder
{
public:
	/// Where a rectangle sits in its parent.
	struct Place
	{
		Engine::Vector2 anchorMin{0.5f, 0.5f};
		Engine::Vector2 anchorMax{0.5f, 0.5f};
		Engine::Vector2 position{0.0f, 0.0f};
		Engine::Vector2 size{100.0f, 100.0f};
		Engine::Vector2 pivot{0.5f, 0.5f};
	};

	/// A fixed size at `position` from the parent's centre.
	static Place At(Engine::Vector2 position, Engine::Vector2 size);
	/// A fixed size at `position` from an anchor point of the parent (0..1 on each axis).
	static Place At(Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size);
	/// The parent's whole rectangle.
	static Place Stretch();

	static Engine::RectTransform* Rect(std::string name, Engine::Transform* parent, const Place& place);
	/// A flat colour, or a sprite tinted by it; the engine's "Panel" is nine-sliced.
	static Engine::Image* Panel(std::string name, Engine::Transform* parent, const Place& place, Engine::Color colour,
	                            std::string_view sprite = {});
	static Engine::Text* Label(std::string name, Engine::Transform* parent, const Place& place, std::string text,
	                           float fontSize, Engine::Color colour,
	                           Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter,
	                           Engine::Font::Style style = Engine::Font::Style::Bold);
	/// A rounded panel that is clicked, with a centred caption.
	static Engine::Button* Button(std::string name, Engine::Transform* parent, const Place& place, std::string caption,
	                              float fontSize, Engine::Color colour);
	/// A bar on a darker track; the fill image it returns fills from the left.
	static Engine::Image* Bar(std::string name, Engine::Transform* parent, const Place& place, Engine::Color fill,
	                          Engine::Color track);
};

} // namespace Engine
