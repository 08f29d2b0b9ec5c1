/*
 * Spawns a drop in two stages: ItemManager supplies and lists the object, then it is placed and
 * set up here.
 */
#include "game/combat/items/UtilItem.h"

#include <string>

#include "Korvo/Util/TransformExtensions.h"
#include "engine/Log.h"
#include "game/combat/items/DropItem.h"
#include "game/combat/items/ItemManager.h"
#include "game/combat/scene/GameHierachy.h"

DropItem* UtilItem::Spawn(std::string_view key, Engine::Vector3 worldPosition)
{
	ItemManager* items = ItemManager::Instance();
	if (!items)
	{
		Engine::Log::Error("no ItemManager in the scene; the drop '" + std::string(key) + "' is left out");
		return nullptr;
	}
	DropItem* item = items->Add(key);
	if (!item)
		return nullptr;
	Korvo::TransformExtensions::Identity(item->GetTransform(), GameHierachy::DropItem(), worldPosition);
	// Comes after the placing, since Init turns back on a collider that an earlier pickup switched
	// off.
	item->Init(key);
	return item;
}
