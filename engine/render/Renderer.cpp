#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/SortingLayer.h"

namespace Engine
{

namespace
{
/// In the order they were enabled. A renderer that leaves leaves a hole, closed up when the list
/// is next read: crowds enable and disable renderers by the hundred a frame, and searching the
/// list for each one grew with the square of the crowd.
struct EnabledList
{
	std::vector<Renderer*> renderers;
	size_t holes = 0;
};

EnabledList& Enabled()
{
	static EnabledList list;
	return list;
}
} // namespace

const std::vector<Renderer*>& Renderer::EnabledRenderers()
{
	EnabledList& list = Enabled();
	if (list.holes > 0)
	{
		std::erase(list.renderers, nullptr);
		for (size_t slot = 0; slot < list.renderers.size(); ++slot)
			list.renderers[slot]->m_enabledSlot = static_cast<int>(slot);
		list.holes = 0;
	}
	return list.renderers;
}

void Renderer::OnEnable()
{
	EnabledList& list = Enabled();
	m_enabledSlot = static_cast<int>(list.renderers.size());
	list.renderers.push_back(this);
}

void Renderer::OnDisable()
{
	if (m_enabledSlot < 0)
		return;
	EnabledList& list = Enabled();
	list.renderers[static_cast<size_t>(m_enabledSlot)] = nullptr;
	++list.holes;
	m_enabledSlot = -1;
}

Color Renderer::EffectiveColor() const
{
	// The two opacities multiply: a tint alpha of 0.5 with a property of 0.5 gives 0.25.
	return color.WithAlpha(color.a * m_properties.GetFloat(MaterialPropertyBlock::kAlpha, 1.0f));
}

DrawOrder Renderer::Order() const
{
	return {SortingLayer::GetLayerValueFromName(sortingLayerName),
	        sortingOrder,
	        GetTransform()->GetPosition().z,
	        {},
	        renderQueue};
}

} // namespace Engine
