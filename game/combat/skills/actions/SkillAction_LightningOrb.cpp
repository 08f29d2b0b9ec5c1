/*
 * Draws all strike positions up front, then runs a routine that creates one shot per position with
 * a wait after each. Execute only starts the routine; the owner and the cancellation token are
 * checked as it goes.
 */
#include "game/combat/skills/actions/SkillAction_LightningOrb.h"

#include "game/combat/common/GameConfig.h"
#include "game/combat/common/UtilRandom.h"
#include "game/combat/common/UtilTask.h"
#include "game/combat/skills/UtilProj.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UnitGrid.h"
#include "game/combat/units/UtilUnit.h"

void SkillAction_LightningOrb::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	StartRoutine(Strikes());
}

std::vector<Engine::Vector3> SkillAction_LightningOrb::StrikePoints(const UnitActor& owner, Team enemies, int count,
                                                                    std::vector<UnitActor*>& units)
{
	// The owner's enemies, whichever side it is on.
	const Engine::Vector2 center = owner.GetPosition().XY();
	UnitGrid::Query(center, center, GameConfig::ThunderRange(), UnitGrid::TeamBit(enemies), units);
	std::vector<Engine::Vector3> points;
	// An empty list ends the loop before a draw is tried, so the result may hold no points;
	// otherwise it holds exactly `count`.
	for (int i = 0; i < count && !units.empty(); ++i)
		points.push_back(UtilRandom::Range(units)->GetPosition());
	return points;
}

Engine::Routine SkillAction_LightningOrb::Strikes()
{
	const UnitActor* owner = Owner.Get();
	if (!owner)
		co_return;
	// Positions are copied before the first wait, so units that move or die meanwhile do not
	// matter.
	const std::vector<Engine::Vector3> points =
	    StrikePoints(*owner, EnemyTeam(), TableSkillLevelData->count(), m_units);
	for (const Engine::Vector3& point : points)
	{
		// Checked anew for each strike, as the owner may have died during the last wait.
		if (!UtilUnit::IsValid(Owner.Get()))
			co_return;
		UtilProj::Create(Owner.Get(), PlainShot(EnemyTeam(), point));
		const Engine::CancellationToken token = RefreshSource();
		co_await UtilTask::WaitMilliseconds(StrikeGapMilliseconds);
		// A cancel during the wait ends the routine before the next strike.
		if (token.IsCancellationRequested())
			co_return;
	}
}
