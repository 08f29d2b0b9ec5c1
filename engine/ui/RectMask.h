#pragma once

#include "engine/Component.h"

namespace Engine
{

/// Clips the UI below it to its own rectangle, for drawing and for pointer events (a scroll
/// list's viewport).
class RectMask : public Component
{
protected:
	bool WantsUpdates() const override { return false; }
};

} // namespace Engine
