/*
 * Keeps the list of items lying in the room: Add spawns from the pool and lists, Remove unlists,
 * and Collect sends the whole list to the hero. DropItem calls Remove itself on pickup and when
 * disabled, so the list can change during calls made from here.
 */
#include "game/combat/items/ItemManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Korvo/DB/Table.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "game/combat/common/Constants.h"
#include "game/combat/items/DropItem.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/scene/PoolManager.h"
#include "game/combat/units/UnitManager.h"

DropItem* ItemManager::Add(std::string_view key)
{
	const Korvo::Table::TableItemData* row = Korvo::Table::Table::Item::GetData(key);
	if (!row)
		return nullptr;
	PoolManager::Pool* pool = PoolManager::Unit();
	if (!pool)
	{
		Engine::Log::Error("no Unit pool; the drop '" + std::string(key) + "' is left out");
		return nullptr;
	}
	DropItem* item = nullptr;
	try
	{
		// A failed spawn is caught here, so one bad drop is logged and skipped instead of stopping
		// the caller.
		item = pool->Spawn<DropItem>(row->prefab(), GameHierachy::DropItem());
	}
	catch (const std::exception& error)
	{
		Engine::Log::Error("drop '" + std::string(key) + "': " + error.what());
		return nullptr;
	}
	if (!item)
	{
		Engine::Log::Error("drop '" + std::string(key) + "': the template '" + row->prefab() + "' holds no DropItem");
		return nullptr;
	}
	m_items.emplace_back(item);
	return item;
}

void ItemManager::Remove(const DropItem* item)
{
	std::erase_if(m_items, [item](const Engine::Ref<DropItem>& listed) { return listed.Get() == item; });
}

void ItemManager::Collect()
{
	const UnitManager* units = UnitManager::Instance();
	UnitActor* hero = units ? units->FindUnitWith(Constants::player) : nullptr;
	if (!hero)
		return;
	std::vector<Engine::Ref<DropItem>> flying;
	// The list is emptied before the loop because GetDropItem calls Remove, which erases from
	// m_items and would invalidate an iteration over it.
	flying.swap(m_items);
	for (const Engine::Ref<DropItem>& item : flying)
		if (item)
			item->GetDropItem(hero);
}

void ItemManager::RegisterType()
{
	Engine::TypeRegistry::Instance().Register<ItemManager>();
}
