#include "game/flow/run/GameEvents.h"

// Keeps the room-start handlers in a map under one lock, with ids counted up from 1; removing an
// id that is not there does nothing.
int GameEvents::AddOnRoomStart(Handler handler)
{
	const std::lock_guard lock(s_lock);
	s_onRoomStart.emplace(++s_lastId, std::move(handler));
	return s_lastId;
}

void GameEvents::RemoveOnRoomStart(int id)
{
	const std::lock_guard lock(s_lock);
	s_onRoomStart.erase(id);
}

size_t GameEvents::OnRoomStartCount()
{
	const std::lock_guard lock(s_lock);
	return s_onRoomStart.size();
}

void GameEvents::Clear()
{
	const std::lock_guard lock(s_lock);
	s_onRoomStart.clear();
}
