#pragma once

#include <memory>
#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFill.h"

namespace Engine
{

/// Draws a sprite at its object's transform, tinted, optionally flipped, with the hit flash of
/// its property block laid over it. A partial fill shows only part of it (charge markers filling
/// up); the picture is then stretched over its size rather than nine-sliced.
class SpriteRenderer : public Renderer
{
public:
	std::shared_ptr<const Sprite> sprite;
	bool flipX = false;
	bool flipY = false;
	/// When set, the sprite is drawn at this size in world units, nine-sliced by its border.
	std::optional<Vector2> drawSize;
	/// How much of the sprite shows; all of it by default.
	SpriteFill fill;

	/// The drawn size in world units before the transform's scale.
	Vector2 Size() const;
	void Draw(RenderContext& context) override;
};

} // namespace Engine
