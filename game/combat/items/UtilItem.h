#pragma once

#include <string_view>

#include "engine/math/Vector3.h"

class DropItem;

/// Drop items placed in the room.
class UtilItem
{
public:
	/// The item of an Item row lying at a world position under the scene's drop-item root, listed
	/// by ItemManager; null, logged, when the row, the pool or the manager is missing.
	static DropItem* Spawn(std::string_view key, Engine::Vector3 worldPosition);
};
