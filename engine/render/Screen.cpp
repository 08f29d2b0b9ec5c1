/*
 * Stores the frame size, raising each dimension to at least 1 so that Aspect cannot divide by
 * zero.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine
{

void Screen::SetSize(int width, int height)
{
	s_width = std::max(1, width);
	s_height = std::max(1, height);
}

} // namespace Engine
