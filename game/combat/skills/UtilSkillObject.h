#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "game/combat/scene/PoolManager.h"

/// Lasting skill objects from the ability pool. A name the pool does not hold is logged and gives
/// null: a missing template must not stop the fight.
class UtilSkillObject
{
public:
	template <typename T> static T* Spawn(std::string_view name, Engine::Transform* parent)
	{
		PoolManager::Pool* pool = PoolManager::Ability();
		if (!pool)
			return nullptr;
		try
		{
			T* object = pool->Spawn<T>(name, parent);
			if (!object)
				Engine::Log::Error("skill object '" + std::string(name) + "' is not of the kind its skill places");
			return object;
		}
		catch (const std::exception& error)
		{
			Engine::Log::Error("skill object '" + std::string(name) + "': " + error.what());
			return nullptr;
		}
	}
};
