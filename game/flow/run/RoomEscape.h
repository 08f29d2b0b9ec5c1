#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/physics2d/Collider2D.h"

class Room;

/// The exit of a room. Closed until every enemy of the room is dead; once open, the hero walking
/// into it leaves for the next room (or, after the chapter's last room, wins). Its children
/// "Open" and "Close" show which it is.
class RoomEscape : public Engine::Component
{
public:
	/// The room of this exit, set by Init. Entering the exit leaves the game's current room,
	/// whichever that is, so nothing else reads it.
	Engine::Ref<Room> Owner;

	void Init(Room* owner);

	/// "Open" shows exactly when open, "Close" exactly when not; only an open exit can be entered.
	void SetState(bool open);
	bool IsOpen() const;

protected:
	/// Puts itself on the Location layer and finds its collider and its two children.
	void Awake() override;
	void OnTriggerEnter2D(Engine::Collider2D* other) override;
	bool WantsUpdates() const override { return false; }

private:
	Engine::Ref<Engine::Collider2D> m_collider;
	Engine::Ref<Engine::Transform> m_open;
	Engine::Ref<Engine::Transform> m_close;
	bool m_used = false;
};
