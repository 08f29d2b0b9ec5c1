#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace Engine
{

/// How an immediate-mode control draws its text and box: the look a developer panel copies and adjusts.
struct GUIStyle
{
	std::string name;
	Color textColor = Color::White();
	Color background = Color::Clear();
	int fontSize = 14;
	/// Space between the box's edge and its text, in pixels.
	float padding = 0.0f;
	bool centred = false;

	/// The engine's built-in styles "button", "box" and "label"; any other name gives a copy of "label" under
	/// that name.
	static GUIStyle BuiltIn(std::string_view name);
};

} // namespace Engine
