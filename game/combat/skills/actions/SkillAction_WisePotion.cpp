#include "game/combat/skills/actions/SkillAction_WisePotion.h"

namespace
{
constexpr const char* kBerserk = "Buff_Berserk_1";
} // namespace

void SkillAction_WisePotion::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	AddOwnerBuff(kBerserk);
}
