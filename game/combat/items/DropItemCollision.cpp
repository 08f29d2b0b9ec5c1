/*
 * Each frame the circle takes its owner's current pickup range, and each touch passes the item on
 * to DropItem, which runs the flight itself.
 */
#include "game/combat/items/DropItemCollision.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "game/combat/items/DropItem.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UtilUnit.h"

void DropItemCollision::Awake()
{
	ItemArea = GetComponent<Engine::CircleCollider2D>();
}

void DropItemCollision::Update()
{
	if (!Owner || !ItemArea)
		return;
	ItemArea->SetRadius(Owner->stats.PickupRange());
}

void DropItemCollision::OnTriggerEnter2D(Engine::Collider2D* other)
{
	UnitActor* owner = Owner.Get();
	if (!other || !UtilUnit::IsValid(owner))
		return;
	// Other objects are ignored. GetDropItem turns away an item already in flight, so a repeated
	// touch starts no second one.
	if (DropItem* item = other->GetGameObject()->GetComponent<DropItem>())
		item->GetDropItem(owner);
}

void DropItemCollision::RegisterType()
{
	Engine::TypeRegistry::Instance().Register<DropItemCollision>().Field("Owner", &DropItemCollision::Owner);
}
