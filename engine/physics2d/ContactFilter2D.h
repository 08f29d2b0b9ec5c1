/*
 * Two independent tests, on trigger state and on layer, must both pass.
 */
#pragma once

#include <cstdint>

#include "engine/LayerMask.h"

namespace Engine
{

/// Which colliders a physics query reports.
struct ContactFilter2D
{
	bool useTriggers = true;
	bool useLayerMask = false;
	uint32_t layerMask = LayerMask::kEverything;

	ContactFilter2D& SetLayerMask(uint32_t mask)
	{
		useLayerMask = true;
		layerMask = mask;
		return *this;
	}
	bool Accepts(int layer, bool isTrigger) const
	{
		// While `useLayerMask` is false `layerMask` is ignored, so a default filter accepts every
		// collider.
		return (useTriggers || !isTrigger) && (!useLayerMask || (layerMask & LayerMask::Bit(layer)) != 0);
	}
};

} // namespace Engine
