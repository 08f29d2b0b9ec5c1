/*
 * Fires a burst volley by volley as a coroutine. Fire takes its aim, volley count and delay once
 * at the start, then loops: it builds one jittered start point, sends the shots through Shoot and
 * waits. Before each wait it asks the caller's refresh for a token, which is how a newer burst of
 * the same skill ends this one. Shoot turns the table row and the owner into projectile parameters
 * and hands them to UtilProj.
 */
#include "game/combat/skills/MachineGunBurst.h"

#include "Korvo/Util/Util.h"
#include "game/combat/common/GameConfig.h"
#include "game/combat/common/UtilRandom.h"
#include "game/combat/common/UtilTask.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/skills/UtilProj.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UtilUnit.h"

namespace
{
/// Each volley is jittered as a whole by up to this much on x and y.
constexpr float kJitter = 0.1f;
} // namespace

Engine::Routine MachineGunBurst::Fire(UnitActor* owner, UnitRef target, const Korvo::Table::TableSkillLevelData* row,
                                      Engine::Vector3 spawnPosition, Team team, RefreshSource refresh)
{
	if (!owner || !target || !row)
		co_return;
	// The aim is taken once, from the owner to the target; a target that moves during the burst
	// does not bend the later volleys.
	const Engine::Vector3 aim = Korvo::Util::Direction(owner->GetPosition(), target->GetPosition());
	const float muzzle = GameConfig::MachineGunMuzzleDist();
	// The stat is cut to a whole number before the product: 2.9 with a row count of 3 gives 2 * 3
	// = 6 volleys, not 8. Below 1 it gives none.
	const int volleys = static_cast<int>(owner->stats.ProjCount()) * row->count();
	const int rapidfire = UtilTask::Milliseconds(GameConfig::MachineGunRapidfire());
	// Both are checked again after every wait, since either unit may have gone in the meantime.
	for (int i = 0; i < volleys && target && UtilUnit::IsValid(owner); ++i)
	{
		// One jitter serves the whole volley, which keeps its shots in formation. With side, back
		// and arc stats all above 0, a volley is 1 + 2 + 2 + 2 = 7 shots.
		const Engine::Vector3 jitter{UtilRandom::Range(-kJitter, kJitter), UtilRandom::Range(-kJitter, kJitter), 0.0f};
		const Engine::Vector3 start = spawnPosition + aim * muzzle + jitter;
		Shoot(owner, *row, 1, aim, start, 0.0f, team);
		if (owner->stats.ProjSide() > 0.0f)
			Shoot(owner, *row, 2, aim, start, 180.0f, team);
		if (owner->stats.ProjBack() > 0.0f)
		{
			const Engine::Vector3 side = target->GetTransform()->Right() * GameConfig::DistanceBetweenBackShots();
			const Engine::Vector3 back = spawnPosition - aim * muzzle + jitter;
			Shoot(owner, *row, 1, -aim, back + side, 180.0f, team);
			Shoot(owner, *row, 1, -aim, back - side, 180.0f, team);
		}
		if (owner->stats.ProjArc() > 0.0f)
			Shoot(owner, *row, 2, aim, start, 60.0f, team);
		const Engine::CancellationToken token = refresh();
		co_await UtilTask::WaitMilliseconds(rapidfire);
		// Must stay ahead of the next turn of the loop: a cancelled burst may belong to a skill
		// that no longer exists, and refresh would call into it.
		if (token.IsCancellationRequested())
			co_return;
	}
}

void MachineGunBurst::Shoot(UnitActor* owner, const Korvo::Table::TableSkillLevelData& row, int count,
                            Engine::Vector3 direction, Engine::Vector3 start, float angle, Team team)
{
	UtilProj::CreateWith(owner, UtilProj::GetWeaponParam(owner, row, team, start, direction, GameHierachy::Bullet()),
	                     count, angle);
}
