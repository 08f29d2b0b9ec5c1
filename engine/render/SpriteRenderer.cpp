/*
 * Draws one sprite through SpriteMesh, first tinted and then, during a hit flash, again as a
 * silhouette. Both passes share the same rectangle, mapping and order, so the flash covers exactly
 * the shape drawn before it. Without a sprite nothing is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteMesh.h"

namespace Engine
{

Vector2 SpriteRenderer::Size() const
{
	if (drawSize)
		return *drawSize;
	return sprite ? sprite->WorldSize() : Vector2{};
}

void SpriteRenderer::Draw(RenderContext& context)
{
	if (!sprite)
		return;
	const Vector2 size = Size();
	// Places the pivot at the local origin: a 2 x 1 sprite with pivot (0.5, 0.5) starts at (-1,
	// -0.5).
	const Rect local{-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
	const Transform* transform = GetTransform();
	const SpriteMesh::ToPixels toPixels = [&](Vector2 p) { return context.ToPixels(transform->TransformPoint(p)); };
	const DrawOrder order = Order();
	const Color tint = EffectiveColor();
	const auto draw = [&](TextureVariant variant, Color colour)
	{
		// The partial fill is tested first, so it takes precedence over slicing even when drawSize
		// is set.
		if (fill.IsPartial())
			SpriteMesh::AddFilled(context.list, sprite, variant, local, fill, flipX, flipY, toPixels,
			                      Color32::From(colour), order);
		else if (drawSize)
		{
			// Borders are stored in pixels, while local is in world units: 16 pixels at 100 per
			// unit become 0.16.
			const Vector4 border{sprite->border.x / sprite->pixelsPerUnit, sprite->border.y / sprite->pixelsPerUnit,
			                     sprite->border.z / sprite->pixelsPerUnit, sprite->border.w / sprite->pixelsPerUnit};
			SpriteMesh::AddSliced(context.list, sprite, variant, local, border, toPixels, Color32::From(colour), order);
		}
		else
			SpriteMesh::AddQuad(context.list, sprite, variant, local, {0, 0, 1, 1}, flipX, flipY, toPixels,
			                    Color32::From(colour), order);
	};
	draw(TextureVariant::Normal, tint);
	if (const float flash = HitBlend(); flash > 0.0f)
	{
		const Color hit = HitColor();
		// Scaling by the tint's alpha makes the flash fade with the sprite: 1 * 0.5 * 0.5 gives
		// 0.25.
		draw(TextureVariant::Silhouette, hit.WithAlpha(hit.a * flash * tint.a));
	}
}

} // namespace Engine
