#pragma once

#include "engine/math/Color.h"

/// Team colours of the range markers: the hero's side green, every other side red.
class Colors
{
public:
	static constexpr Engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
	static constexpr Engine::Color green{0.0f, 1.0f, 0.0f, 1.0f};
};
