#pragma once

#include "engine/Component.h"

namespace Engine
{

/// Settings for a whole UI subtree: its opacity, whether its widgets react, and whether it
/// catches pointer events at all. Groups above multiply in unless `ignoreParentGroups`.
class CanvasGroup : public Component
{
public:
	float alpha = 1.0f;
	bool interactable = true;
	bool blocksRaycasts = true;
	bool ignoreParentGroups = false;

	float GetAlpha() const { return alpha; }
	void SetAlpha(float value) { alpha = value; }

protected:
	bool WantsUpdates() const override { return false; }
};

} // namespace Engine
