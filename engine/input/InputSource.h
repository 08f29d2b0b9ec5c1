#pragma once

#include "engine/input/InputState.h"

namespace Engine
{

/// Something that drives the input: the devices, or a script.
class InputSource
{
public:
	virtual ~InputSource() = default;
	/// Brings `state` to this frame; `now` is seconds of real time since the source was set.
	/// Per-frame parts (text, wheel, taps) arrive cleared.
	virtual void Poll(InputState& state, double now) = 0;
};

} // namespace Engine
