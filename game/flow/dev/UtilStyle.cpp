/*
 * Builds each style on its first call and returns the same object by reference afterwards, so
 * every caller shares any change made to it.
 */
#include "game/flow/dev/UtilStyle.h"

Engine::GUIStyle& UtilStyle::button()
{
	static Engine::GUIStyle style = Engine::GUIStyle::BuiltIn("button");
	return style;
}

Engine::GUIStyle& UtilStyle::box()
{
	static Engine::GUIStyle style = Engine::GUIStyle::BuiltIn("box");
	return style;
}

Engine::GUIStyle& UtilStyle::handleLabel()
{
	static Engine::GUIStyle style = Engine::GUIStyle::BuiltIn("label");
	return style;
}
