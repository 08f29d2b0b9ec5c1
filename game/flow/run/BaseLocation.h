#pragma once

#include "engine/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/combat/units/LocationTriggerBase.h"

class Location;

/// The box-shaped trigger area of a location. It sits on the Location layer, which only the
/// hero's team layer reaches, and belongs to the Location it is placed under.
class BaseLocation : public LocationTriggerBase
{
public:
	Engine::BoxCollider2D* GetCollider() const;
	/// Takes the box collider of its own object.
	virtual void Reset();
	/// Fits the box to `bounds`: its offset to their centre, its size to their size (x and y).
	void SetBounds(const Engine::Bounds& bounds);

protected:
	void Awake() override;
	bool WantsUpdates() const override { return false; }

	Engine::Ref<Location> location;
	Engine::Ref<Engine::BoxCollider2D> m_collider;
};
