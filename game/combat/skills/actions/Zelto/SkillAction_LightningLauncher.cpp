/*
 * Each execution starts a routine that fixes all its strike points up front, then waits before
 * each one and creates a plain shot there. With three points the shots fall about 100, 200 and 300
 * ms after the start.
 */
#include "game/combat/skills/actions/Zelto/SkillAction_LightningLauncher.h"

#include "game/combat/common/UtilTask.h"
#include "game/combat/skills/UtilProj.h"
#include "game/combat/skills/actions/SkillAction_LightningOrb.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UtilUnit.h"

namespace Zelto
{

void SkillAction_LightningLauncher::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	StartRoutine(Strikes());
}

Engine::Routine SkillAction_LightningLauncher::Strikes()
{
	const UnitActor* owner = Owner.Get();
	if (!owner)
		co_return;
	const std::vector<Engine::Vector3> points =
	    SkillAction_LightningOrb::StrikePoints(*owner, EnemyTeam(), TableSkillLevelData->count(), m_units);
	for (const Engine::Vector3& point : points)
	{
		const Engine::CancellationToken token = RefreshSource();
		co_await UtilTask::WaitMilliseconds(SkillAction_LightningOrb::StrikeGapMilliseconds);
		// Tested after the wait, because the skill can be cancelled or the owner die meanwhile;
		// either ends the remaining strikes too.
		if (token.IsCancellationRequested() || !UtilUnit::IsValid(Owner.Get()))
			co_return;
		UtilProj::Create(Owner.Get(), PlainShot(EnemyTeam(), point));
	}
}

} // namespace Zelto
