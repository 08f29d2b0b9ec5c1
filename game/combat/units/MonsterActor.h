#pragma once

#include "game/combat/units/UnitActor.h"

/// An enemy unit (team Player2). It is spawned asleep by its location, made stronger by the
/// current room's and its level's bundles, and locked on the hero. Woken by its trigger or by a
/// hit on its group, it chases the hero until it is in attack range, then attacks with its base
/// skill at the skill's interval; at its final death it leaves a death effect and its loot.
class MonsterActor : public UnitActor
{
public:
	void Init(std::string_view key, int level, Team team) override;
	/// Starts the chase once; a dead monster stays down.
	void WakeUp() override;
	void Hit(UnitActor* source, int damage, bool isSiblicide, DamageBit damageBit) override;
	void Dead(UnitActor* source, bool isSiblicide) override;

	/// The key of the EnemyLevel row that scales a monster of a level ("ENLV_3").
	static std::string EnemyLevelKey(int level);
	/// The turn of the death effect: away from the killer, 0 without one.
	static float DeathEffectAngle(Engine::Vector3 monster, const UnitActor* killer);

protected:
	Engine::Routine OnMoveState() override;
	Engine::Routine OnAttackState() override;
	Engine::Routine OnDeadState() override;
	Engine::Routine OnDeadState(UnitRef attacker) override;

	/// The skill the next attack uses, or null for none; the monster's is its base skill.
	virtual std::shared_ptr<IActiveSkill> NextAttackSkill() const;
	/// Whether the monster turns to the target before each attack.
	virtual bool FacesTargetToAttack() const { return true; }
	/// Within attack range of a target (3D distance).
	bool InRange(const UnitActor& target) const;

private:
	void AddBundle(const StatModifiers* bundle);
};
