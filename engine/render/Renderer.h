// engine/render: drawing: sprites, shapes, particles, trails, the camera, windows and offscreen frames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace Engine
{

struct RenderContext;

/// Base of everything drawn in the world: a tint, a sorting layer and order, and the property
/// block of per-renderer values (opacity, hit flash). Enabled renderers on active objects are
/// drawn by every camera.
class Renderer : public Component
{
public:
	/// Enabled renderers, in the order they were enabled.
	static const std::vector<Renderer*>& EnabledRenderers();

	Color color = Color::White();
	std::string sortingLayerName = "Default";
	int sortingOrder = 0;
	/// The render queue of the renderer's material: lower queues are drawn first.
	int renderQueue = DrawOrder::kDefaultQueue;

	void SetPropertyBlock(const MaterialPropertyBlock& block) { m_properties = block; }
	void GetPropertyBlock(MaterialPropertyBlock& block) const { block = m_properties; }
	MaterialPropertyBlock& Properties() { return m_properties; }
	const MaterialPropertyBlock& Properties() const { return m_properties; }

	/// The tint with the "_Alpha" property applied.
	Color EffectiveColor() const;
	float HitBlend() const { return m_properties.GetFloat(MaterialPropertyBlock::kHitEffectBlend, 0.0f); }
	Color HitColor() const { return m_properties.GetColor(MaterialPropertyBlock::kHitEffectColor, Color::White()); }

	virtual void Draw(RenderContext& context) = 0;

protected:
	void OnEnable() override;
	void OnDisable() override;
	bool WantsUpdates() const override { return false; }
	/// Layer, order and depth of this renderer.
	DrawOrder Order() const;

private:
	MaterialPropertyBlock m_properties;
	int m_enabledSlot = -1; // in the list of enabled renderers
};

} // namespace Engine
