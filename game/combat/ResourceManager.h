#pragma once

#include <string>

#include "Korvo/MonoSingleton.h"

/// What the "Game" scene loads by name: the templates of the five pools.
class ResourceManager : public Korvo::MonoSingleton<ResourceManager>
{
public:
	/// Pool templates by path ("Prefab/Pool/UnitPool"), each holding one Korvo::Experimentals::Pool.
	std::string unitPool;
	std::string bulletPool;
	std::string ability;
	std::string uiPool;
	std::string effectPool;

	static void RegisterType();

protected:
	bool WantsUpdates() const override { return false; }
};
