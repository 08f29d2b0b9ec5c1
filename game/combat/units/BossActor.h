#pragma once

#include <vector>

#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "game/combat/scene/PooledRef.h"
#include "game/combat/skills/RangeCircle.h"
#include "game/combat/units/MonsterActor.h"

/// A monster with the boss health bar, which draws one of all its skills at random for every
/// attack and does not turn to face the hero.
///
/// It can also rain meteors (Cast_Meteor): warning markers at walkable points around its target,
/// each followed by a strike of its Meteor skill's row. Its attacks do not call it; the tuning is
/// the template's.
class BossActor : public MonsterActor
{
public:
	/// Template tuning. Of these only the meteor rain's are read: meteorEndDelay, meteorCount,
	/// the offset range min..max, maxDistance, and for each strike meteorDamageMul (of the boss's
	/// Damage) and meteorScale.
	float arcArrowEndDelay = 1.0f;
	float thunderEndDelay = 1.0f;
	float meteorEndDelay = 1.0f;
	float interval = 0.33f;
	float arrowDamageMul = 1.0f;
	float thunderScale = 10.0f;
	float thunderDamageMul = 1.0f;
	float thunderChargingTime = 3.0f;
	float meteorScale = 2.0f;
	float meteorChargingTime = 2.0f;
	float meteorDamageMul = 1.0f;
	int meteorCount = 10;
	float min = -30.0f;
	float max = 30.0f;
	float maxDistance = 10.0f;

	/// The monster set-up, then the health bar, which its death takes away.
	void Init(std::string_view key, int level, Team team) override;

	/// The skills at list positions 0, 1 and 2, or null.
	IActiveSkill* Bullet() const { return SkillAt(0); }
	IActiveSkill* Thunder() const { return SkillAt(1); }
	IActiveSkill* Meteor() const { return SkillAt(2); }

	/// The meteor rain: a SpawnMeteor routine at each of GetPos(meteorCount), then meteorEndDelay
	/// seconds of game time.
	Engine::Routine Cast_Meteor();
	/// One meteor: a red warning circle of radius 2 filling over 2 s at the point, then the
	/// strike. A boss that stops being valid first takes its marker away at once and strikes
	/// nothing.
	Engine::Routine SpawnMeteor(Engine::Vector3 position);
	/// Up to `count` walkable points around the target: at most count × 20 tries, each the target's
	/// position offset by uniform draws in [min, max] on x and then y, moved to the nearest walkable
	/// point within maxDistance; a try without one is dropped. None without a target.
	std::vector<Engine::Vector3> GetPos(int count) const;

	/// The radius and fill time of a meteor's warning circle.
	static constexpr float kMeteorRadius = 2.0f;
	static constexpr float kMeteorWarning = 2.0f;

protected:
	std::shared_ptr<IActiveSkill> NextAttackSkill() const override;
	bool FacesTargetToAttack() const override { return false; }

private:
	IActiveSkill* SkillAt(size_t index) const;
	PooledRef<RangeCircle> ShowMeteorMarker(Engine::Vector3 position) const;
	void StrikeMeteor(Engine::Vector3 position);

	int m_healthBarHandler = 0;
};
