// game/combat/items: drop items and their pickup.
#pragma once

#include <string_view>
#include <vector>

#include "Korvo/Singletons/MonoSingleton.h"
#include "engine/Ref.h"
#include "game/combat/items/DropItem.h"

/// The drop items lying in the room of the "Game" scene, in the order they were spawned. An item
/// leaves the list when it is picked up or parked; it is never sent flying twice.
class ItemManager : public Korvo::MonoSingleton<ItemManager>
{
public:
	const std::vector<Engine::Ref<DropItem>>& GetItems() const { return m_items; }

	/// The template of the Item row's prefab from the Unit pool, under the drop-item root, listed;
	/// null, logged, when the row, the pool or the template is missing.
	DropItem* Add(std::string_view key);
	void Remove(const DropItem* item);
	/// Every listed item flies to the unit tagged "Player", in list order, and the list empties.
	/// With no such unit the items stay where they lie.
	void Collect();

	static void RegisterType();

protected:
	bool WantsUpdates() const override { return false; }

private:
	std::vector<Engine::Ref<DropItem>> m_items;
};
