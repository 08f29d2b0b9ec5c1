/*
 * Fires the row of the owner's base attack, not this skill's own, from the target's position, once
 * per entry of a fixed direction table.
 */
#include "game/combat/skills/actions/SkillAction_ZombieBullet.h"

#include "engine/Log.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/skills/UtilProj.h"
#include "game/combat/units/UnitActor.h"

namespace
{
// A direction and its matching angle in degrees, counted clockwise from up; the two must be
// changed together.
struct Shot
{
	Engine::Vector3 direction;
	float angle;
};
constexpr Shot kShots[] = {{{0, 1, 0}, 0.0f}, {{1, 0, 0}, 90.0f}, {{0, -1, 0}, 180.0f}, {{-1, 0, 0}, 270.0f}};
} // namespace

void SkillAction_ZombieBullet::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	UnitActor* owner = Owner.Get();
	if (!target || !owner)
		return;
	const IActiveSkill* base = owner->GetBaseSkill();
	// Either the base skill or its row may be absent; both cases end in the logged error.
	const Korvo::Table::TableSkillLevelData* row = base ? base->GetTableSkillLevelData() : nullptr;
	if (!row)
	{
		Engine::Log::Error("skill '" + SkillKey + "': its owner has no base attack to shoot");
		return;
	}
	for (const Shot& shot : kShots)
		UtilProj::CreateWith(
		    owner, WeaponShot(*row, EnemyTeam(), target->GetPosition(), shot.direction, GameHierachy::Bullet()), 1,
		    shot.angle);
}
