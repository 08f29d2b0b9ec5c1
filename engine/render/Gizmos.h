#pragma once

#include "engine/math/Color.h"

namespace Engine
{

/// The colour of the editor's debug drawings. There is no scene editor in this engine, so nothing is drawn
/// with it; authoring code that sets it still runs.
class Gizmos
{
public:
	static inline Color color = Color::White();
};

} // namespace Engine
