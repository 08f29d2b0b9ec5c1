/*
 * Checks the hero each frame and, once the distance is reached while the stored flag is still set,
 * clears the flag, reports the change and destroys itself.
 */
#include "game/flow/analytics/PlayerDistanceTraveledListener.h"

#include "engine/GameObject.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/UtilUnit.h"
#include "game/flow/analytics/LOG.h"
#include "game/flow/analytics/LogEventSystem.h"
#include "game/flow/analytics/USER_PROPERTY.h"
#include "game/flow/save/PersistentData.h"

void PlayerDistanceTraveledListener::Awake()
{
	m_unit = GetComponent<HeroActor>();
}

void PlayerDistanceTraveledListener::Update()
{
	const HeroActor* hero = m_unit.Get();
	// Validity is tested first because the next test reads through the pointer.
	if (!UtilUnit::IsValid(hero) || hero->distanceTraveled < minimumDistance || !PersistentData::IS_POSSIBLE_BOT())
		return;
	PersistentData::IS_POSSIBLE_BOT(false);
	USER_PROPERTY::IS_POSSIBLE_BOT(LogEventSystem::Configuration().falseText);
	LOG::DETECT_HUMAN_BEHAVIOR();
	Engine::GameObject::Destroy(this);
}
