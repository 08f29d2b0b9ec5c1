#pragma once

#include "game/combat/units/MonsterActor.h"

/// A monster with the boss health bar, which draws one of all its skills at random for every
/// attack and does not turn to face the hero.
class BossActor : public MonsterActor
{
public:
	/// The monster set-up, then the health bar, which its death takes away.
	void Init(std::string_view key, int level, Team team) override;

protected:
	std::shared_ptr<IActiveSkill> NextAttackSkill() const override;
	bool FacesTargetToAttack() const override { return false; }

private:
	int m_healthBarHandler = 0;
};
