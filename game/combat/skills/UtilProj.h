#pragma once

#include "Korvo/DB/TableSkillLevelData.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "game/combat/common/Team.h"
#include "game/combat/skills/ProjParam.h"

class SkillObjectProj;
class UnitActor;

/// How skills shoot: a ProjParam from the skill's row and its owner's numbers, then one shot or a
/// fan of shots from the bullet pool.
class UtilProj
{
public:
	/// The full form: damage = (int)(row damageRate × damage), scale = row rangeRadius × scale,
	/// lifetime = row lifeTime × lifeTimeRate, pierce and bounce = the row's plus these.
	static ProjParam GetParam(const Korvo::Table::TableSkillLevelData& t, int damage, float scale, float knockback,
	                          float lifeTimeRate, int bounce, int pierce, Team targetTeam, Engine::Vector3 start,
	                          Engine::Vector3 direction, Engine::Transform* parent, Engine::Transform* target);
	/// No knockback, lifetime factor 1, nothing extra, no direction, under the bullet root.
	static ProjParam GetParam(const Korvo::Table::TableSkillLevelData& t, int damage, float scale, Team targetTeam,
	                          Engine::Vector3 start);
	static ProjParam GetParam(const Korvo::Table::TableSkillLevelData& t, int damage, float scale, float knockback,
	                          Team targetTeam, Engine::Vector3 start);
	static ProjParam GetParam(const Korvo::Table::TableSkillLevelData& t, int damage, float scale, float knockback,
	                          int bounce, int pierce, Team targetTeam, Engine::Vector3 start);

	/// A shot of `t` with the owner's weapon numbers: Damage, ProjScale, Knockback, Bounce and
	/// Pierce, lifetime factor 1 (no damage without an owner).
	static ProjParam GetWeaponParam(const UnitActor* owner, const Korvo::Table::TableSkillLevelData& t, Team targetTeam,
	                                Engine::Vector3 start, Engine::Vector3 direction, Engine::Transform* parent);

	/// One shot of the param's template from the bullet pool; null when the pool has none.
	static SkillObjectProj* Create(UnitActor* owner, const ProjParam& projParam);
	/// `count` shots, the k-th turned about z by (k − (count − 1) / 2) × angle degrees from the
	/// param's direction.
	static void CreateWith(UnitActor* owner, const ProjParam& projParam, int count, float angle);
};
