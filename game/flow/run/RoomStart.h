#pragma once

#include "engine/Component.h"

/// Marks where the hero stands when a room starts.
class RoomStart : public Engine::Component
{
protected:
	bool WantsUpdates() const override { return false; }
};
