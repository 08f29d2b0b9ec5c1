#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

class HeroActor;

/// On the hero while the player still counts as a possible bot: once the hero has moved far
/// enough under the player's control, the player is a human. That is stored, reported as the
/// user property "IS_POSSIBLE_BOT" (the false word) and the event "DETECT_HUMAN_BEHAVIOR", and the
/// listener removes itself.
class PlayerDistanceTraveledListener : public Engine::Component
{
public:
	/// The distance, in world units, that tells a human from a bot.
	float minimumDistance = 1.0f;

	HeroActor* Unit() const { return m_unit.Get(); }

protected:
	void Awake() override;
	void Update() override;

private:
	Engine::Ref<HeroActor> m_unit;
};
