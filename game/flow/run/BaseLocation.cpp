/*
 * Turns an object's box collider into a trigger on the location layer and links it to the Location
 * that GetComponentInParent finds; SetBounds then fits the box to an area.
 */
#include "game/flow/run/BaseLocation.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/combat/common/Layers.h"
#include "game/flow/run/Location.h"

Engine::BoxCollider2D* BaseLocation::GetCollider() const
{
	return m_collider.Get();
}

void BaseLocation::Reset()
{
	m_collider = GetComponent<Engine::BoxCollider2D>();
}

void BaseLocation::Awake()
{
	// Looks the box up afresh, since the lines below and SetBounds work on the stored reference.
	Reset();
	if (Engine::BoxCollider2D* box = m_collider.Get())
		box->SetTrigger(true);
	else
		Engine::Log::Error("location trigger '" + GetGameObject()->GetName() + "' has no box collider");
	GetGameObject()->SetLayer(Layers::Location());
	location = GetComponentInParent<Location>();
}

void BaseLocation::SetBounds(const Engine::Bounds& bounds)
{
	// Without a box this does nothing, so call it once Reset or Awake has found one; depth is
	// dropped.
	if (Engine::BoxCollider2D* box = m_collider.Get())
	{
		box->SetOffset(bounds.center.XY());
		box->SetSize(bounds.Size().XY());
	}
}
