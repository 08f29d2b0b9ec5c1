/*
 * Turns sprites into textured quads and triangle fans and appends them to a draw list. Positions
 * start in a local rectangle and go through the caller's mapping to pixels, while texture
 * coordinates start as fractions of the sprite and go through TexturePoint. AddSliced and the axis
 * fills of AddFilled end in AddQuad; a partial sweep ends in AddFan. A null sprite yields a null
 * texture and zero coordinates.
 */
#include "engine/render/SpriteMesh.h"

#include <algorithm>
#include <vector>

namespace Engine
{

namespace
{
// Texture coordinates (top-left origin of the bitmap) of a point given as a fraction of the
// sprite's rectangle from its bottom-left.
Vector2 TexturePoint(const std::shared_ptr<const Sprite>& sprite, Vector2 fraction)
{
	if (!sprite)
		return {};
	const Rect uv = sprite->UV();
	// Fractions count up from the bottom but bitmap rows count down from the top, so y is
	// inverted: fraction 0 lands on uv.y + uv.height.
	return {uv.x + fraction.x * uv.width, uv.y + (1.0f - fraction.y) * uv.height};
}

std::shared_ptr<const Bitmap> TextureOf(const std::shared_ptr<const Sprite>& sprite)
{
	return sprite ? sprite->bitmap : nullptr;
}
} // namespace

void SpriteMesh::AddQuad(DrawList& list, const std::shared_ptr<const Sprite>& sprite, TextureVariant variant,
                         Rect local, Rect uv, bool flipX, bool flipY, const ToPixels& toPixels, Color32 color,
                         const DrawOrder& order)
{
	// Flipping swaps texture edges and leaves the geometry alone, so the quad keeps its place and
	// corner order. With flipX on a full picture, the left corners take u = 1 and the right ones u
	// = 0.
	float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
	if (flipX)
		std::swap(u0, u1);
	if (flipY)
		std::swap(v0, v1);
	// Corners and texture points must be listed in the same order: bottom-left, top-left,
	// top-right, bottom-right.
	const Vector2 corners[4] = {toPixels(local.Min()), toPixels({local.x, local.y + local.height}),
	                            toPixels(local.Max()), toPixels({local.x + local.width, local.y})};
	const Vector2 uvs[4] = {TexturePoint(sprite, {u0, v0}), TexturePoint(sprite, {u0, v1}),
	                        TexturePoint(sprite, {u1, v1}), TexturePoint(sprite, {u1, v0})};
	list.AddQuad(TextureOf(sprite), variant, corners, uvs, color, order);
}

void SpriteMesh::AddSliced(DrawList& list, const std::shared_ptr<const Sprite>& sprite, TextureVariant variant,
                           Rect local, Vector4 border, const ToPixels& toPixels, Color32 color, const DrawOrder& order)
{
	if (!sprite || (border.x <= 0 && border.y <= 0 && border.z <= 0 && border.w <= 0))
		return AddQuad(list, sprite, variant, local, {0, 0, 1, 1}, false, false, toPixels, color, order);
	// Borders shrink together when the rectangle is smaller than they are.
	const float fitX = std::min(1.0f, local.width / std::max(1e-6f, border.x + border.z));
	// Each axis shrinks on its own. Borders of 4 and 8 across a width of 6 give a factor of 0.5,
	// so they become 2 and 4 and just meet. The tiny minimum avoids dividing by zero when an axis
	// has no border.
	const float fitY = std::min(1.0f, local.height / std::max(1e-6f, border.y + border.w));
	const float xs[4] = {local.x, local.x + border.x * fitX, local.x + local.width - border.z * fitX,
	                     local.x + local.width};
	const float ys[4] = {local.y, local.y + border.y * fitY, local.y + local.height - border.w * fitY,
	                     local.y + local.height};
	const Rect pixels = sprite->rect;
	// The texture cuts come from the sprite's own border in pixels, not from the shrunken local
	// one, so a squeezed border still shows its whole strip. A left border of 8 on a 32 pixel wide
	// sprite cuts at 0.25.
	const float us[4] = {0.0f, sprite->border.x / pixels.width, 1.0f - sprite->border.z / pixels.width, 1.0f};
	const float vs[4] = {0.0f, sprite->border.y / pixels.height, 1.0f - sprite->border.w / pixels.height, 1.0f};
	for (int row = 0; row < 3; ++row)
		for (int column = 0; column < 3; ++column)
		{
			const Rect part = Rect::MinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
			// A side without a border, or a middle squeezed out by its borders, leaves a cell with
			// no area.
			if (part.width <= 0.0f || part.height <= 0.0f)
				continue;
			const Rect uv = Rect::MinMax({us[column], vs[row]}, {us[column + 1], vs[row + 1]});
			AddQuad(list, sprite, variant, part, uv, false, false, toPixels, color, order);
		}
}

void SpriteMesh::AddFilled(DrawList& list, const std::shared_ptr<const Sprite>& sprite, TextureVariant variant,
                           Rect local, const SpriteFill& fill, bool flipX, bool flipY, const ToPixels& toPixels,
                           Color32 color, const DrawOrder& order)
{
	// An empty outline must return before the corners are indexed. It also covers a rectangle
	// without area, so the divisions by local's width and height below never meet zero.
	const std::vector<Vector2> outline = fill.Outline(local);
	if (outline.empty())
		return;
	if (fill.IsPartial() && fill.method == SpriteFill::Method::Radial360)
		return AddFan(list, sprite, variant, local, outline, toPixels, color, order);
	// A rectangle: show the matching part of the sprite.
	const Rect part = Rect::MinMax(outline[0], outline[2]);
	const Rect uv{(part.x - local.x) / local.width, (part.y - local.y) / local.height, part.width / local.width,
	              part.height / local.height};
	AddQuad(list, sprite, variant, part, uv, flipX, flipY, toPixels, color, order);
}

void SpriteMesh::AddFan(DrawList& list, const std::shared_ptr<const Sprite>& sprite, TextureVariant variant, Rect local,
                        std::span<const Vector2> points, const ToPixels& toPixels, Color32 color,
                        const DrawOrder& order)
{
	if (points.size() < 3 || color.a == 0)
		return;
	std::vector<DrawVertex> vertices;
	std::vector<int> indices;
	vertices.reserve(points.size());
	for (Vector2 p : points)
	{
		const Vector2 fraction{local.width != 0.0f ? (p.x - local.x) / local.width : 0.0f,
		                       local.height != 0.0f ? (p.y - local.y) / local.height : 0.0f};
		vertices.push_back({toPixels(p), color, TexturePoint(sprite, fraction)});
	}
	// Triangles share point 0: five points give (0,1,2), (0,2,3) and (0,3,4). The last point is
	// not joined back to point 1, so a closed shape has to repeat its first rim point at the end.
	for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
		indices.insert(indices.end(), {0, i, i + 1});
	list.AddTriangles(TextureOf(sprite), variant, vertices, indices, order);
}

} // namespace Engine
