/*
 * Keeps a sparse grid of shared tiles and draws the occupied cells as quads. SetTile and SwapTile
 * erase a cell rather than store null, which lets Draw dereference every tile unchecked.
 */
#include "engine/render/Tilemap.h"

#include "engine/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteMesh.h"

namespace Engine
{

void Tilemap::SetTile(int x, int y, std::shared_ptr<const Tile> tile)
{
	if (tile)
		m_cells[{x, y}] = std::move(tile);
	else
		m_cells.erase({x, y});
}

// The returned pointer does not own the tile; null means the cell is empty.
const Tile* Tilemap::GetTile(int x, int y) const
{
	const auto found = m_cells.find({x, y});
	return found == m_cells.end() ? nullptr : found->second.get();
}

int Tilemap::SwapTile(const Tile* before, std::shared_ptr<const Tile> after)
{
	int changed = 0;
	for (auto cell = m_cells.begin(); cell != m_cells.end();)
	{
		// Tiles match by identity, not by content, and `before` is never dereferenced.
		if (cell->second.get() != before)
		{
			++cell;
			continue;
		}
		++changed;
		// The iterator moves on before the assignment, or is taken from erase, because erasing
		// invalidates the old one.
		if (after)
			(cell++)->second = after;
		else
			cell = m_cells.erase(cell);
	}
	return changed;
}

void Tilemap::Draw(RenderContext& context)
{
	const Transform* transform = GetTransform();
	const SpriteMesh::ToPixels toPixels = [&](Vector2 p) { return context.ToPixels(transform->TransformPoint(p)); };
	const DrawOrder order = Order();
	const Color tint = EffectiveColor();
	for (const auto& [at, tile] : m_cells)
	{
		if (!tile->sprite)
			continue;
		// Negative cells work too: cell (-1, 2) with size 0.5 starts at (-0.5, 1).
		const Rect local{at.first * cellSize.x, at.second * cellSize.y, cellSize.x, cellSize.y};
		const Color colour{tint.r * tile->color.r, tint.g * tile->color.g, tint.b * tile->color.b,
		                   tint.a * tile->color.a};
		SpriteMesh::AddQuad(context.list, tile->sprite, TextureVariant::Normal, local, {0, 0, 1, 1}, false, false,
		                    toPixels, Color32::From(colour), order);
	}
}

} // namespace Engine
