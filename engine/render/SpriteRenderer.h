#pragma once

#include <memory>
#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine
{

/// Draws a sprite at its object's transform, tinted, optionally flipped, with the hit flash of
/// its property block laid over it.
class SpriteRenderer : public Renderer
{
public:
	std::shared_ptr<const Sprite> sprite;
	bool flipX = false;
	bool flipY = false;
	/// When set, the sprite is drawn at this size in world units, nine-sliced by its border.
	std::optional<Vector2> drawSize;

	/// The drawn size in world units before the transform's scale.
	Vector2 Size() const;
	void Draw(RenderContext& context) override;
};

} // namespace Engine
