/*
 * Turns the run's chapter and room number into a room in the scene. CreateRoom looks up the row,
 * clones the template it names and initialises the clone before placing it under the room root.
 * PlayableChapter stands before each lookup and replaces a stored chapter that has no rooms.
 */
#include "game/flow/run/RoomManager.h"

#include <algorithm>
#include <string>

#include "Korvo/DB/Table.h"
#include "Korvo/Util/Util.h"
#include "engine/Log.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/units/UnitManager.h"
#include "game/flow/run/GameManager.h"
#include "game/flow/run/Room.h"

using Korvo::Table::Table;

namespace
{
/// Chapters are numbered from 1 without gaps; the highest one with rooms, 0 when none has.
int LastChapter()
{
	int last = 0;
	// With rooms for chapters 1 to 3, the test of 4 ends the loop and 3 is returned.
	while (Table::Room::Exists(last + 1))
		++last;
	return last;
}
} // namespace

Room* RoomManager::CreateRoom()
{
	// Done before the row is looked up, so the clean-up also happens when the chapter has no
	// further room.
	if (UnitManager* units = UnitManager::Instance())
		units->CleanLocationUp();
	const Korvo::Table::TableRoomData* row = CurrentRow();
	if (!row)
		return nullptr;
	const std::string path = kFolder + row->prefab();
	Room* room = Korvo::Util::LoadInstantiate<Room>(path);
	if (!room)
	{
		Engine::Log::Error("room '" + row->Key() + "' cannot be built from the template '" + path + "'");
		return nullptr;
	}
	room->Init(row);
	Korvo::Util::TransformIdentityLocal(GameHierachy::Room(), room->GetTransform());
	return room;
}

const Korvo::Table::TableRoomData* RoomManager::CurrentRow()
{
	const GameManager* manager = GameManager::Instance();
	return manager ? Table::Room::GetData(PlayableChapter(), manager->RoomNumber) : nullptr;
}

int RoomManager::PlayableChapter()
{
	GameManager* manager = GameManager::Instance();
	if (!manager || !manager->Chapter)
		return 1;
	const int stored = *manager->Chapter;
	if (Table::Room::Exists(stored) && stored >= 1)
		return stored;
	const int last = LastChapter();
	if (last == 0)
	{
		Engine::Log::Error("the Room table holds no chapter to play");
		return stored;
	}
	// With 5 as the last chapter, a stored 9 becomes 5 and a stored -2 becomes 1.
	const int playable = std::clamp(stored, 1, last);
	Engine::Log::Error("\"user.chapter\" holds " + std::to_string(stored) + ", a chapter without rooms; chapter " +
	                   std::to_string(playable) + " is played and stored in its place");
	// Once stored, the replacement passes the first test on later calls, so the error is not
	// logged for every room.
	manager->Chapter->SetValue(playable);
	return playable;
}
