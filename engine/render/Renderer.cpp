#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/SortingLayer.h"

namespace Engine
{

namespace
{
std::vector<Renderer*>& Enabled()
{
	static std::vector<Renderer*> renderers;
	return renderers;
}
} // namespace

const std::vector<Renderer*>& Renderer::EnabledRenderers()
{
	return Enabled();
}

void Renderer::OnEnable()
{
	Enabled().push_back(this);
}

void Renderer::OnDisable()
{
	auto& renderers = Enabled();
	renderers.erase(std::remove(renderers.begin(), renderers.end(), this), renderers.end());
}

Color Renderer::EffectiveColor() const
{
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
