/*
 * Switches a room's exit between shut and passable, and moves the run on when something enters it.
 * SetState stores the state in the collider's enabled flag and IsOpen reads it back from there. An
 * entry reports the current room as cleared, raises the room number and starts the room that
 * RoomManager builds for that number.
 */
#include "game/flow/run/RoomEscape.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/combat/common/Layers.h"
#include "game/flow/run/GameManager.h"
#include "game/flow/run/GameSystem.h"
#include "game/flow/run/Room.h"
#include "game/flow/run/RoomManager.h"

void RoomEscape::Init(Room* owner)
{
	Owner = owner;
}

void RoomEscape::SetState(bool open)
{
	if (Engine::Transform* shown = m_open.Get())
		shown->GetGameObject()->SetActive(open);
	if (Engine::Transform* shown = m_close.Get())
		shown->GetGameObject()->SetActive(!open);
	if (Engine::Collider2D* collider = m_collider.Get())
		collider->SetEnabled(open);
}

bool RoomEscape::IsOpen() const
{
	const Engine::Collider2D* collider = m_collider.Get();
	return collider && collider->IsEnabled();
}

void RoomEscape::Awake()
{
	GetGameObject()->SetLayer(Layers::Location());
	m_collider = GetComponent<Engine::Collider2D>();
	m_open = GetTransform()->Find("Open");
	m_close = GetTransform()->Find("Close");
	if (!m_collider || !m_open || !m_close)
		Engine::Log::Error("room exit '" + GetGameObject()->GetName() +
		                   "' needs a 2D collider and the children \"Open\" and \"Close\"");
}

void RoomEscape::OnTriggerEnter2D(Engine::Collider2D* /*other*/)
{
	// The hero's colliders may enter together in one step; only the first leaves the room, so no
	// room is skipped and a chapter is not won twice.
	if (m_used || !IsOpen())
		return;
	// Nothing here resets the flag, so an exit takes one entry in its lifetime.
	m_used = true;
	GameSystem* system = GameSystem::Instance();
	GameManager* manager = GameManager::Instance();
	RoomManager* rooms = RoomManager::Instance();
	if (!system || !manager || !rooms)
		return;
	if (Room* room = system->CurrentRoom())
		room->RoomClear();
	// The number must rise before CreateRoom, which looks the next row up by it; past the
	// chapter's last room StartRoom is handed null.
	++manager->RoomNumber;
	system->StartRoom(rooms->CreateRoom());
}
