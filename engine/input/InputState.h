#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace Engine
{

enum class TouchPhase
{
	Began,
	Moved,
	Stationary,
	Ended,
};

struct Touch
{
	int fingerId = 0;
	/// Screen pixels from the bottom-left.
	Vector2 position;
	TouchPhase phase = TouchPhase::Began;
};

/// The devices as one frame sees them; an input source fills it at the start of each frame.
struct InputState
{
	std::bitset<kKeyCount> keys;
	/// Keys that went down and up again between two frames (they still count as pressed).
	std::bitset<kKeyCount> taps;
	std::bitset<3> buttons; // left, right, middle
	std::bitset<3> buttonTaps;
	/// Screen pixels from the bottom-left.
	Vector2 mouse;
	Vector2 wheel;
	/// Text typed this frame (UTF-8).
	std::string text;
	/// Fingers on the screen.
	std::vector<Touch> touches;
	/// Seconds of real time the application is to spend in the background from this frame on
	/// (a script's step); 0 for none.
	double background = 0.0;
};

} // namespace Engine
