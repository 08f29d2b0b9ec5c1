#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/render/Tile.h"

namespace Engine
{

/// A grid of tiles in the object's plane: cell (x, y) covers [x, x + 1) × [y, y + 1) times the cell size, and is
/// drawn with its tile's sprite stretched over it.
class Tilemap : public Renderer
{
public:
	/// The size of a cell in local units.
	Vector2 cellSize{1.0f, 1.0f};

	/// Sets the cell's tile; null empties it.
	void SetTile(int x, int y, std::shared_ptr<const Tile> tile);
	const Tile* GetTile(int x, int y) const;
	/// Puts `after` in every cell that holds `before` (null `after` empties them); the number of cells changed.
	int SwapTile(const Tile* before, std::shared_ptr<const Tile> after);
	size_t CellCount() const { return m_cells.size(); }

	void Draw(RenderContext& context) override;

private:
	std::map<std::pair<int, int>, std::shared_ptr<const Tile>> m_cells;
};

} // namespace Engine
