/*
 * Picks all strike points in one go, then drops a projectile on each with a pause between. Later
 * strikes therefore need only the owner, not the units that were drawn.
 */
#include "game/combat/SkillAction_LightningOrb.h"

#include "game/combat/GameConfig.h"
#include "game/combat/UnitActor.h"
#include "game/combat/UnitGrid.h"
#include "game/combat/UtilProj.h"
#include "game/combat/UtilRandom.h"
#include "game/combat/UtilTask.h"
#include "game/combat/UtilUnit.h"

namespace
{
constexpr int kStrikeGapMilliseconds = 100;
} // namespace

void SkillAction_LightningOrb::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	StartRoutine(Strikes());
}

Engine::Routine SkillAction_LightningOrb::Strikes()
{
	const UnitActor* owner = Owner.Get();
	if (!owner)
		co_return;
	// The owner's enemies, whichever side it is on.
	const Engine::Vector2 center = owner->GetPosition().XY();
	UnitGrid::Query(center, center, GameConfig::ThunderRange(), UnitGrid::TeamBit(EnemyTeam()), m_units);
	if (m_units.empty())
		co_return;
	// Positions are copied before the first wait, because m_units holds plain pointers that may
	// not outlast it.
	std::vector<Engine::Vector3> points;
	for (int i = 0; i < TableSkillLevelData->count(); ++i)
		points.push_back(UtilRandom::Range(m_units)->GetPosition());
	for (const Engine::Vector3& point : points)
	{
		// Checked before each strike, since the owner may die during a wait. With a count of 3,
		// strikes fall at about 0, 100 and 200 ms.
		if (!UtilUnit::IsValid(Owner.Get()))
			co_return;
		UtilProj::Create(Owner.Get(), PlainShot(EnemyTeam(), point));
		const Engine::CancellationToken token = RefreshSource();
		co_await UtilTask::WaitMilliseconds(kStrikeGapMilliseconds);
		if (token.IsCancellationRequested())
			co_return;
	}
}
