/*
 * Turns the owner's projectile count and the row's count into one fan, fired in a single call.
 */
#include "game/combat/SkillAction_MonsterBaseAttack.h"

#include "Korvo/DB/Table.h"
#include "game/combat/GameHierachy.h"
#include "game/combat/UnitActor.h"
#include "game/combat/UtilProj.h"

namespace
{
constexpr const char* kFanAngle = "DEF_HERO_PROJ_MAX_ANGLE";
} // namespace

void SkillAction_MonsterBaseAttack::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	UnitActor* owner = Owner.Get();
	if (!owner)
		return;
	const int count = static_cast<int>(owner->stats.ProjCount()) * TableSkillLevelData->count();
	// Also keeps the division below from dividing by zero.
	if (count <= 0)
		return;
	// The step between shots shrinks as their number grows: a constant of 60 gives 20 for three
	// shots and 10 for six.
	const float fan = Korvo::Table::Table::AsFloat(kFanAngle) / static_cast<float>(count);
	Engine::Transform* parent = TableSkillLevelData->transformChild() ? owner->GetTransform() : GameHierachy::Bullet();
	UtilProj::CreateWith(owner, WeaponShot(*TableSkillLevelData, RowTeam(), SpawnPosition, Direction, parent), count,
	                     fan);
}
