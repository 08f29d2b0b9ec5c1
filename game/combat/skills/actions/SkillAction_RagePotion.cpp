#include "game/combat/skills/actions/SkillAction_RagePotion.h"

#include "game/combat/units/UnitActor.h"

namespace
{
constexpr const char* kBerserk = "Buff_Berserk_1";
} // namespace

void SkillAction_RagePotion::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	HookOwner(&UnitActor::onCriticalKill, [this](UnitActor* killed) { OnCriticalKill(killed); });
}

void SkillAction_RagePotion::OnCriticalKill(UnitActor* /*target*/)
{
	AddOwnerBuff(kBerserk);
}
