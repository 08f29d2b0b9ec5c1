#pragma once

#include "engine/math/Vector2.h"

namespace Korvo
{

/// Small edits of 2D vectors; each returns a new vector.
class Vector2Extensions
{
public:
	static Engine::Vector2 AddX(Engine::Vector2 v, float d) { return {v.x + d, v.y}; }
	static Engine::Vector2 AddY(Engine::Vector2 v, float d) { return {v.x, v.y + d}; }
	static Engine::Vector2 SetX(Engine::Vector2 v, float value) { return {value, v.y}; }
	static Engine::Vector2 SetY(Engine::Vector2 v, float value) { return {v.x, value}; }
};

} // namespace Korvo
