#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/LayerMask.h"

namespace Engine
{

class Collider2D;

/// The colliders of the physics world by the layer their object is on now. A query that looks at
/// a few layers (a shot looking for walls through a crowd of units) tests those colliders
/// directly: Box2D's tree answers it only after walking past every box on the way, and a tree of
/// boxes that keep moving grows loose. Rebuilt from the world's list when a collider joined or
/// left, or when an object changed layer.
class ColliderLayers2D
{
public:
	/// A collider joined or left the world.
	void Invalidate() { m_valid = false; }
	/// The colliders on the layers of `mask`, the oldest first, or null when they are more than
	/// `limit` (the same limit each time).
	const std::vector<Collider2D*>* Find(uint32_t mask, size_t limit, const std::vector<Collider2D*>& colliders);

private:
	void Refresh(const std::vector<Collider2D*>& colliders);

	std::array<std::vector<Collider2D*>, LayerMask::kLayerCount> m_byLayer;
	/// The colliders of the last mask of several layers, or none when they were too many.
	std::vector<Collider2D*> m_found;
	uint32_t m_foundMask = 0;
	bool m_foundFits = false;
	uint64_t m_layerChanges = 0;
	bool m_valid = false;
};

} // namespace Engine
