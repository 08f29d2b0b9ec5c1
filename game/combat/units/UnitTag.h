#pragma once

#include <string>

#include "engine/Component.h"

/// Marks a monster placed in a room template: the group it belongs to and the unit it stands for.
class UnitTag : public Engine::Component
{
public:
	std::string groupId;
	std::string unitKey;

	static void RegisterType();

protected:
	bool WantsUpdates() const override { return false; }
};
