/*
 * Sorts colliders into one list per layer and answers mask queries from those lists. Find
 * refreshes them first if they were invalidated or the global layer change count moved. It hands
 * out pointers to its own lists, so a later Find may change what an earlier result holds.
 */
#include "engine/physics2d/ColliderLayers2D.h"

#include <algorithm>
#include <bit>

#include "engine/GameObject.h"
#include "engine/physics2d/Collider2D.h"

namespace Engine
{

namespace
{
// The oldest first: of hits at the same distance the first one found is kept.
void SortByAge(std::vector<Collider2D*>& colliders)
{
	std::sort(colliders.begin(), colliders.end(),
	          [](const Collider2D* a, const Collider2D* b) { return a->GetInstanceID() < b->GetInstanceID(); });
}
} // namespace

const std::vector<Collider2D*>* ColliderLayers2D::Find(uint32_t mask, size_t limit,
                                                       const std::vector<Collider2D*>& colliders)
{
	if (!m_valid || m_layerChanges != GameObject::LayerChanges())
		Refresh(colliders);
	if (std::popcount(mask) == 1)
	{
		const std::vector<Collider2D*>& layer = m_byLayer[static_cast<size_t>(std::countr_zero(mask))];
		return layer.size() <= limit ? &layer : nullptr;
	}
	if (mask != m_foundMask)
	{
		size_t count = 0;
		// Each pass clears the lowest set bit: mask 10 visits layer 1, then layer 3. Counting
		// first spares the merge when the total exceeds the limit.
		for (uint32_t bits = mask; bits; bits &= bits - 1)
			count += m_byLayer[static_cast<size_t>(std::countr_zero(bits))].size();
		m_found.clear();
		m_foundFits = count <= limit;
		if (m_foundFits)
		{
			for (uint32_t bits = mask; bits; bits &= bits - 1)
			{
				const std::vector<Collider2D*>& layer = m_byLayer[static_cast<size_t>(std::countr_zero(bits))];
				m_found.insert(m_found.end(), layer.begin(), layer.end());
			}
			SortByAge(m_found);
		}
		// A refusal is kept too, so a repeated mask is answered by the first call's limit.
		m_foundMask = mask;
	}
	return m_foundFits ? &m_found : nullptr;
}

void ColliderLayers2D::Refresh(const std::vector<Collider2D*>& colliders)
{
	for (std::vector<Collider2D*>& layer : m_byLayer)
		layer.clear();
	for (Collider2D* collider : colliders)
		if (const uint32_t bit = LayerMask::Bit(collider->GetGameObject()->GetLayer()))
			m_byLayer[static_cast<size_t>(std::countr_zero(bit))].push_back(collider);
	for (std::vector<Collider2D*>& layer : m_byLayer)
		SortByAge(layer);
	// The empty mask finds nothing.
	m_found.clear();
	// Resetting the mask makes the next mask of several layers merge again instead of reusing
	// pointers gathered before the refresh.
	m_foundMask = 0;
	m_foundFits = true;
	m_layerChanges = GameObject::LayerChanges();
	m_valid = true;
}

} // namespace Engine
