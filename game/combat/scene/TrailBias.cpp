/*
 * Shifts the trail's points each frame by the owner's movement since the last one, with
 * lastFramePosition carried from Init through each LateUpdate.
 */
#include "game/combat/scene/TrailBias.h"

#include "engine/TypeRegistry.h"

void TrailBias::Init()
{
	if (trailRenderer)
		trailRenderer->Clear();
	// Without this the first shift would include the whole jump from the old position.
	if (player)
		lastFramePosition = player->GetPosition();
}

void TrailBias::LateUpdate()
{
	if (!player)
		return;
	const Engine::Vector3 position = player->GetPosition();
	const Engine::Vector3 delta = position - lastFramePosition;
	// Updated even without a trail, so one assigned later is not shifted by accumulated movement.
	lastFramePosition = position;
	if (trailRenderer)
		trailRenderer->ShiftPositions(delta);
}

void TrailBias::RegisterType()
{
	Engine::TypeRegistry::Instance()
	    .Register<TrailBias>()
	    .Field("trailRenderer", &TrailBias::trailRenderer)
	    .Field("player", &TrailBias::player);
}
