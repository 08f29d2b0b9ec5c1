#pragma once

#include "Korvo/DB/TableRoomData.h"
#include "Korvo/Singletons/MonoSingleton.h"

class Room;

/// Builds the rooms of the current chapter, one after the other. It goes with the "Game" scene.
class RoomManager : public Korvo::MonoSingleton<RoomManager>
{
public:
	static constexpr const char* kFolder = "Prefab/Room/";

	/// The room of the run's chapter and room number, cloned from its template under the scene's
	/// room root, with its exit closed. Null when the chapter has no such room (it is cleared) or
	/// when its template cannot be cloned (logged).
	Room* CreateRoom();
	/// The Room row CreateRoom builds now; null past the chapter's last room.
	static const Korvo::Table::TableRoomData* CurrentRow();
	/// The chapter a run plays: the stored "user.chapter" when it has rooms, else the nearest
	/// chapter that has some, stored in its place and logged. A damaged or tampered value would
	/// otherwise leave the run without rooms and the hero without levels.
	static int PlayableChapter();

protected:
	bool WantsUpdates() const override { return false; }
};
