/*
 * Ties a trigger area to the monsters placed for it. Awake bakes on waking, so Init finds the
 * trigger set and its spawn list filled. Init only passes the start on; the trigger does the
 * spawning and sets isClear.
 */
#include "game/flow/run/Location.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "game/flow/run/LocationManager.h"
#include "game/flow/run/LocationTrigger.h"
#include "game/flow/run/LocationUnit.h"

LocationTrigger* Location::GetTrigger() const
{
	return locationTrigger.Get();
}

LocationUnit* Location::GetUnit() const
{
	return locationUnit.Get();
}

void Location::Init()
{
	if (LocationTrigger* trigger = locationTrigger.Get())
		trigger->Init();
}

void Location::Bake()
{
	locationTrigger = GetComponentInChildren<LocationTrigger>(true);
	locationUnit = GetComponentInChildren<LocationUnit>(true);
	if (!locationTrigger || !locationUnit)
	{
		Engine::Log::Error("location '" + GetGameObject()->GetName() + "' needs a LocationTrigger and a LocationUnit");
		return;
	}
	// The unit holder bakes first because the trigger builds its spawn list from the markers
	// gathered here.
	locationUnit->Bake();
	// Positions are kept in the room's space, so the room may be placed anywhere after it is cloned.
	const LocationManager* room = GetComponentInParent<LocationManager>();
	// Without a LocationManager above it, the location's own transform is the space.
	locationTrigger->Bake(*locationUnit, room ? room->GetTransform() : GetTransform());
}

void Location::Awake()
{
	isClear = false;
	Bake();
}

void Location::RegisterType()
{
	Engine::TypeRegistry::Instance().Register<Location>().Field("hidden", &Location::hidden);
}
