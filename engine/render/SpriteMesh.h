#pragma once

#include <functional>
#include <span>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFill.h"

namespace Engine
{

/// Builds the triangles of sprites and flat shapes in a local space that a mapping turns into
/// pixels; shared by world renderers and UI graphics.
class SpriteMesh
{
public:
	/// Maps a local point to draw-list pixels.
	using ToPixels = std::function<Vector2(Vector2)>;

	/// The sprite (or a flat colour when it is null) stretched over `local`, with `uv` the part
	/// of the sprite's rectangle to show (0..1 from its bottom-left).
	static void AddQuad(DrawList& list, const std::shared_ptr<const Sprite>& sprite, TextureVariant variant, Rect local,
	                    Rect uv, bool flipX, bool flipY, const ToPixels& toPixels, Color32 color,
	                    const DrawOrder& order);
	/// Nine-slice: the sprite's border (in local units `border`: left, bottom, right, top) keeps
	/// its size while the middle stretches.
	static void AddSliced(DrawList& list, const std::shared_ptr<const Sprite>& sprite, TextureVariant variant,
	                      Rect local, Vector4 border, const ToPixels& toPixels, Color32 color, const DrawOrder& order);
	/// A convex or star-shaped polygon around `points[0]`, textured by position inside `local`.
	/// The part of the sprite over `local` that `fill` leaves showing (all of it when full):
	/// the matching part of the picture for an axis fill, a fan for a sweep.
	static void AddFilled(DrawList& list, const std::shared_ptr<const Sprite>& sprite, TextureVariant variant,
	                      Rect local, const SpriteFill& fill, bool flipX, bool flipY, const ToPixels& toPixels,
	                      Color32 color, const DrawOrder& order);
	static void AddFan(DrawList& list, const std::shared_ptr<const Sprite>& sprite, TextureVariant variant, Rect local,
	                   std::span<const Vector2> points, const ToPixels& toPixels, Color32 color,
	                   const DrawOrder& order);
};

} // namespace Engine
