#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

namespace Engine
{

/// What a world renderer draws into: the camera's pass and the mapping to pixels.
struct RenderContext
{
	DrawList& list;
	const Camera& camera;

	/// A world point in the draw list's pixels (origin top-left, y down).
	Vector2 ToPixels(Vector3 world) const
	{
		const Vector3 screen = camera.WorldToScreenPoint(world);
		return {screen.x, static_cast<float>(Screen::Height()) - screen.y};
	}
	float PixelsPerUnit() const { return camera.PixelsPerUnit(); }
};

} // namespace Engine
