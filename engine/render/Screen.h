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

private:
	static inline int s_width = kDefaultWidth;
	static inline int s_height = kDefaultHeight;
};

} // namespace Engine
