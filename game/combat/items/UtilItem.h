#pragma once

#include <string_view>

#include "engine/math/Vector3.h"

class DropItem;

/// What picking an item up gives, by the family of its Item key: a heart heals by the row's value,
/// a magnet pulls every item lying in the room to the hero, and every other item (gems, the boss's
/// chest) is experience, the value times 1 + the picker's ExpBonus.
enum class ItemKind
{
	Experience,
	Health,
	Magnet,
};

/// Drop items placed in the room.
class UtilItem
{
public:
	/// The item of an Item row lying at a world position under the scene's drop-item root, listed
	/// by ItemManager; null, logged, when the row, the pool or the manager is missing.
	static DropItem* Spawn(std::string_view key, Engine::Vector3 worldPosition);
	static ItemKind KindOf(std::string_view key);
};
