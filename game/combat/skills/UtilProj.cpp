/*
 * Turns a skill's row and its shooter's stats into a ProjParam, and that into projectiles from the
 * bullet pool. The short GetParam forms and GetWeaponParam all end in the full form, so the row is
 * read in one place. Create spawns and initialises one projectile from the result, and CreateWith
 * calls it once per direction of a fan.
 */
#include "game/combat/skills/UtilProj.h"

#include <exception>
#include <string>

#include "Korvo/Util/Util.h"
#include "engine/Log.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/scene/PoolManager.h"
#include "game/combat/skills/SkillObjectProj.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UtilDamage.h"

ProjParam UtilProj::GetParam(const Korvo::Table::TableSkillLevelData& t, int damage, float scale, float knockback,
                             float lifeTimeRate, int bounce, int pierce, Team targetTeam, Engine::Vector3 start,
                             Engine::Vector3 direction, Engine::Transform* parent, Engine::Transform* target)
{
	ProjParam param;
	param.prefab = t.prefabProj();
	param.isAoe = t.aoe();
	param.isDotDamage = t.dotDamage();
	// The flag comes from the row's transformChild, so the column has a different name from the
	// field it fills.
	param.isClearOnDead = t.transformChild();
	param.isSiblicide = t.isSiblicide();
	param.isDestroyable = t.isDestroyable();
	// Pierce and bounce are added, not multiplied: a row with 0 piercing and an extra 2 still
	// pierces 2.
	param.pierce = t.piercing() + pierce;
	param.bounce = t.bounce() + bounce;
	// The row's rate is already applied here, so callers pass the unscaled damage: 20 at a rate of
	// 1.5 is stored as 30.
	param.damage = UtilDamage::ToInt(t.damageRate() * static_cast<float>(damage));
	param.damageRate = t.damageRate();
	param.moveSpeed = t.moveSpeed();
	param.lifeTime = t.lifeTime() * lifeTimeRate;
	param.knockback = knockback;
	// The row's radius is the base size, so a radius of 2 with a scale of 1.5 gives 3, and a
	// radius of 0 stays 0.
	param.scale = t.rangeRadius() * scale;
	param.buff = t.buff();
	param.targetTeam = targetTeam;
	param.start = start;
	param.direction = direction;
	param.parent = parent;
	param.target = target;
	return param;
}

ProjParam UtilProj::GetParam(const Korvo::Table::TableSkillLevelData& t, int damage, float scale, Team targetTeam,
                             Engine::Vector3 start)
{
	return GetParam(t, damage, scale, 0.0f, targetTeam, start);
}

ProjParam UtilProj::GetParam(const Korvo::Table::TableSkillLevelData& t, int damage, float scale, float knockback,
                             Team targetTeam, Engine::Vector3 start)
{
	return GetParam(t, damage, scale, knockback, 0, 0, targetTeam, start);
}

ProjParam UtilProj::GetParam(const Korvo::Table::TableSkillLevelData& t, int damage, float scale, float knockback,
                             int bounce, int pierce, Team targetTeam, Engine::Vector3 start)
{
	// The direction is left at zero, and turning a zero vector keeps it zero, so a fan needs a
	// real direction set before CreateWith.
	return GetParam(t, damage, scale, knockback, 1.0f, bounce, pierce, targetTeam, start, Engine::Vector3::Zero(),
	                GameHierachy::Bullet(), nullptr);
}

ProjParam UtilProj::GetWeaponParam(const UnitActor* owner, const Korvo::Table::TableSkillLevelData& t, Team targetTeam,
                                   Engine::Vector3 start, Engine::Vector3 direction, Engine::Transform* parent)
{
	// Without an owner there are no stats to read: damage is 0, scale stays 1 and only the row's
	// own pierce and bounce count.
	if (!owner)
		return GetParam(t, 0, 1.0f, 0.0f, 1.0f, 0, 0, targetTeam, start, direction, parent, nullptr);
	const Stats& stats = owner->stats;
	// The casts drop fractions before the row is applied, so a Bounce of 2.9 adds 2, and a Damage
	// of 10.9 at a rate of 2 gives 20.
	return GetParam(t, static_cast<int>(stats[StatsType::Damage]), stats[StatsType::ProjScale],
	                stats[StatsType::Knockback], 1.0f, static_cast<int>(stats[StatsType::Bounce]),
	                static_cast<int>(stats[StatsType::Pierce]), targetTeam, start, direction, parent, nullptr);
}

SkillObjectProj* UtilProj::Create(UnitActor* owner, const ProjParam& projParam)
{
	PoolManager::Pool* pool = PoolManager::Bullet();
	if (!pool)
		return nullptr;
	SkillObjectProj* projectile = nullptr;
	// A failed spawn is logged and ends as null, so the exception does not reach the skill.
	// Callers must test the result.
	try
	{
		projectile = pool->Spawn<SkillObjectProj>(projParam.prefab, projParam.parent.Get());
	}
	catch (const std::exception& error)
	{
		Engine::Log::Error("projectile '" + projParam.prefab + "': " + error.what());
	}
	// The pool goes along with the projectile, which later returns itself to it.
	if (projectile)
		projectile->Init(owner, projParam.parent.Get(), projParam.direction, projParam, pool);
	return projectile;
}

void UtilProj::CreateWith(UnitActor* owner, const ProjParam& projParam, int count, float angle)
{
	// Three shots at 10 degrees leave at -10, 0 and 10. Two leave at -5 and 5, with none along the
	// middle.
	for (const Engine::Vector3& direction : Korvo::Util::Directions(projParam.direction, count, angle))
	{
		// Each shot gets its own copy, so the caller's param keeps its direction. A shot that
		// fails to spawn does not stop the others.
		ProjParam shot = projParam;
		shot.direction = direction;
		Create(owner, shot);
	}
}
