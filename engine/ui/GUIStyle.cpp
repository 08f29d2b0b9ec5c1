/*
 * Starts from the default GUIStyle and changes padding, background and centring by name, leaving
 * text colour and font size at their defaults.
 */
#include "engine/ui/GUIStyle.h"

namespace Engine
{

GUIStyle GUIStyle::BuiltIn(std::string_view name)
{
	GUIStyle style;
	style.name = std::string(name);
	if (name == "button")
	{
		style.background = Rgb(70, 70, 80);
		style.padding = 6.0f;
		style.centred = true;
	}
	else if (name == "box")
	{
		style.background = Rgb(30, 30, 36, 200);
		style.padding = 4.0f;
		style.centred = true;
	}
	else
		style.padding = 2.0f;
	return style;
}

} // namespace Engine
