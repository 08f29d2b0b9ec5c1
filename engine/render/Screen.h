#pragma once

#include "engine/math/Vector2.h"

namespace Engine
{

/// The size of the frame being drawn, in pixels. Screen coordinates have their origin at the
/// bottom-left corner with y going up; the display sets the size when it opens.
class Screen
{
public:
	static constexpr int kDefaultWidth = 540;
	static constexpr int kDefaultHeight = 960;

	static int Width() { return s_width; }
	static int Height() { return s_height; }
	static Vector2 Size() { return {static_cast<float>(s_width), static_cast<float>(s_height)}; }
	static float Aspect() { return static_cast<float>(s_width) / static_cast<float>(s_height); }
	static void SetSize(int width, int height);

	/// The sleep time-out that keeps the screen on for as long as the program runs.
	static constexpr int kNeverSleep = -1;
	/// The sleep time-out that leaves the screen to the system's own setting.
	static constexpr int kSystemSetting = -2;
	/// What the display does about the screen going dark while its window is shown.
	static int SleepTimeout() { return s_sleepTimeout; }
	static void SetSleepTimeout(int timeout) { s_sleepTimeout = timeout; }

private:
	static inline int s_width = kDefaultWidth;
	static inline int s_height = kDefaultHeight;
	static inline int s_sleepTimeout = kSystemSetting;
};

} // namespace Engine
