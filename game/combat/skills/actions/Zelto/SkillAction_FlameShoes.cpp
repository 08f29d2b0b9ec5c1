/*
 * Passes the owner, the row and the enemy team to the global class of the same name, whose Ignite
 * lays the patch; the leading :: keeps the name from meaning this class.
 */
#include "game/combat/skills/actions/Zelto/SkillAction_FlameShoes.h"

#include "game/combat/skills/actions/SkillAction_FlameShoes.h"

namespace Zelto
{

void SkillAction_FlameShoes::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	::SkillAction_FlameShoes::Ignite(Owner.Get(), *TableSkillLevelData, EnemyTeam(), 1.0f, 1.0f);
}

} // namespace Zelto
