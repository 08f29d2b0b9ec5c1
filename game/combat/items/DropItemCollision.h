#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/physics2d/CircleCollider2D.h"

class UnitActor;

/// The hero's pickup circle: a trigger circle on the DropItem layer whose radius follows the
/// owner's PickupRange every frame. A drop item entering it flies to the owner, while the owner
/// is valid.
class DropItemCollision : public Engine::Component
{
public:
	/// The circle on the same object, taken when it first wakes.
	Engine::Ref<Engine::CircleCollider2D> ItemArea;
	/// The unit that collects; set in the template.
	Engine::Ref<UnitActor> Owner;

	static void RegisterType();

protected:
	void Awake() override;
	void Update() override;
	void OnTriggerEnter2D(Engine::Collider2D* other) override;
};
