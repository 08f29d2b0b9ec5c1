/*
 * Execute feeds the skill's aim and row team to ShootFan, which works out the shot count, the
 * angle and the parent, then creates the fan.
 */
#include "game/combat/skills/actions/SkillAction_MonsterBaseAttack.h"

#include "Korvo/DB/Table.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/skills/UtilProj.h"
#include "game/combat/units/UnitActor.h"

namespace
{
constexpr const char* kFanAngle = "DEF_HERO_PROJ_MAX_ANGLE";
} // namespace

void SkillAction_MonsterBaseAttack::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	if (UnitActor* owner = Owner.Get())
		ShootFan(*owner, *TableSkillLevelData, RowTeam(), SpawnPosition, Direction);
}

void SkillAction_MonsterBaseAttack::ShootFan(UnitActor& owner, const Korvo::Table::TableSkillLevelData& row, Team team,
                                             Engine::Vector3 start, Engine::Vector3 direction)
{
	// ProjCount loses its fraction before the product: 2.9 with a row count of 3 gives 6 shots,
	// and anything below 1 gives none.
	const int count = static_cast<int>(owner.stats.ProjCount()) * row.count();
	if (count <= 0)
		return;
	// The angle is shared among the shots, so a constant of 60 with 3 shots would give 20; the
	// check above keeps the divisor positive.
	const float fan = Korvo::Table::Table::AsFloat(kFanAngle) / static_cast<float>(count);
	Engine::Transform* parent = row.transformChild() ? owner.GetTransform() : GameHierachy::Bullet();
	UtilProj::CreateWith(&owner, UtilProj::GetWeaponParam(&owner, row, team, start, direction, parent), count, fan);
}
