/*
 * Both resets stamp the current game time, from which the cooldown test then measures the
 * interval.
 */
#include "game/combat/skills/conditions/SkillCondition_Cooldown.h"

#include "engine/Time.h"

void SkillCondition_Cooldown::Reset()
{
	m_startCooldown = Engine::Time::GameTime();
}

void SkillCondition_CooldownAndHit::Reset()
{
	m_startCooldown = Engine::Time::GameTime();
}
