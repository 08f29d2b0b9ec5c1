#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Bitmap.h"

namespace Engine
{

/// A named picture: a rectangle of an atlas bitmap with a pivot and a scale to world units.
struct Sprite
{
	std::string name;
	std::shared_ptr<Bitmap> bitmap;
	/// The pixels, from the bitmap's top-left corner.
	Rect rect;
	/// The point the sprite is placed by, as a fraction of its size from the bottom-left.
	Vector2 pivot{0.5f, 0.5f};
	float pixelsPerUnit = 100.0f;
	/// Border in pixels (left, bottom, right, top) kept unstretched when drawn sliced.
	Vector4 border;

	/// Size in world units.
	Vector2 WorldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
	/// Texture coordinates of the rectangle, 0..1 from the bitmap's top-left.
	Rect UV() const
	{
		const float w = static_cast<float>(bitmap->Width()), h = static_cast<float>(bitmap->Height());
		return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
	}
};

} // namespace Engine
