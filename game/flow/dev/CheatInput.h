#pragma once

#include "engine/Component.h"

/// A part of the developer test panel that holds and does nothing: the panel reads its level
/// field itself.
class CheatInput : public Engine::Component
{
protected:
	bool WantsUpdates() const override { return false; }
};
