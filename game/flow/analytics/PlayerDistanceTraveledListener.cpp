#include "game/flow/PlayerDistanceTraveledListener.h"

#include "engine/GameObject.h"
#include "game/combat/HeroActor.h"
#include "game/combat/UtilUnit.h"
#include "game/flow/LOG.h"
#include "game/flow/LogEventSystem.h"
#include "game/flow/PersistentData.h"
#include "game/flow/USER_PROPERTY.h"

void PlayerDistanceTraveledListener::Awake()
{
	m_unit = GetComponent<HeroActor>();
}

void PlayerDistanceTraveledListener::Update()
{
	const HeroActor* hero = m_unit.Get();
	if (!UtilUnit::IsValid(hero) || hero->distanceTraveled < minimumDistance || !PersistentData::IS_POSSIBLE_BOT())
		return;
	PersistentData::IS_POSSIBLE_BOT(false);
	USER_PROPERTY::IS_POSSIBLE_BOT(LogEventSystem::Configuration().falseText);
	LOG::DETECT_HUMAN_BEHAVIOR();
	Engine::GameObject::Destroy(this);
}
