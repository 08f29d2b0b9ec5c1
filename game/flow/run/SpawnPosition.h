#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

/// Fixed spawn points of a room: the children of its object.
class SpawnPosition : public Engine::Component
{
public:
	/// The children in child order, read on the first call and kept from then on.
	const std::vector<Engine::Ref<Engine::Transform>>& Points();

protected:
	bool WantsUpdates() const override { return false; }

private:
	std::vector<Engine::Ref<Engine::Transform>> points;
	bool m_read = false;
};
