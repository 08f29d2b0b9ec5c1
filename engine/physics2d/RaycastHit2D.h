#pragma once

#include "engine/math/Vector2.h"

namespace Engine
{

class Collider2D;

/// The result of a 2D ray cast; false when nothing was hit.
struct RaycastHit2D
{
	Collider2D* collider = nullptr;
	Vector2 point;
	Vector2 normal;
	float distance = 0.0f;
	/// Distance as a share of the ray's length.
	float fraction = 0.0f;

	explicit operator bool() const { return collider != nullptr; }
};

} // namespace Engine
