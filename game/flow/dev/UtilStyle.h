#pragma once

#include "engine/ui/GUIStyle.h"

/// The developer panels' text styles, each made on first use as a copy of the engine's built-in style of its
/// kind, so a panel may adjust its copy without touching the engine's.
class UtilStyle
{
public:
	static Engine::GUIStyle& button();
	static Engine::GUIStyle& box();
	static Engine::GUIStyle& handleLabel();
};
