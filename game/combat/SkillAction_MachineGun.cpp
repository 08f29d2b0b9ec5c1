/*
 * Fires a burst as a routine: Execute starts it, Burst fixes the target and aim once, then each
 * pass of the loop fires a volley through Shoot and waits. The owner's stats for side, back and
 * arc shots are read anew in every volley, so a change during the burst shows in the next one.
 */
#include "game/combat/SkillAction_MachineGun.h"

#include "Korvo/Util.h"
#include "game/combat/GameConfig.h"
#include "game/combat/GameHierachy.h"
#include "game/combat/UnitActor.h"
#include "game/combat/UtilProj.h"
#include "game/combat/UtilRandom.h"
#include "game/combat/UtilTask.h"
#include "game/combat/UtilUnit.h"

namespace
{
/// Each volley is jittered as a whole by up to this much on x and y.
constexpr float kJitter = 0.1f;
} // namespace

void SkillAction_MachineGun::Execute(UnitActor* target)
{
	SkillBase::Execute(target);
	StartRoutine(Burst());
}

Engine::Routine SkillAction_MachineGun::Burst()
{
	if (!FindTarget())
		co_return;
	FindSpawnPosition();
	FindDirection();
	UnitActor* owner = Owner.Get();
	// A local copy, so the burst stays on this target even if the Target field is set again during
	// a wait.
	const UnitRef target = Target;
	const Engine::Vector3 aim = Korvo::Util::Direction(owner->GetPosition(), target->GetPosition());
	const float muzzle = GameConfig::MachineGunMuzzleDist();
	// ProjCount is truncated before the multiplication: 2.9 with a row count of 3 gives 6 volleys,
	// not 8.
	const int volleys = static_cast<int>(owner->stats.ProjCount()) * TableSkillLevelData->count();
	const int rapidfire = UtilTask::Milliseconds(GameConfig::MachineGunRapidfire());
	for (int i = 0; i < volleys && target && UtilUnit::IsValid(owner); ++i)
	{
		const Team team = RowTeam();
		const Engine::Vector3 jitter{UtilRandom::Range(-kJitter, kJitter), UtilRandom::Range(-kJitter, kJitter), 0.0f};
		// The start lies the muzzle distance ahead of the spawn position; the back shots below
		// start the same distance behind it.
		const Engine::Vector3 start = SpawnPosition + aim * muzzle + jitter;
		Shoot(1, aim, start, 0.0f, team);
		if (owner->stats.ProjSide() > 0.0f)
			Shoot(2, aim, start, 180.0f, team);
		if (owner->stats.ProjBack() > 0.0f)
		{
			const Engine::Vector3 side = target->GetTransform()->Right() * GameConfig::DistanceBetweenBackShots();
			const Engine::Vector3 back = SpawnPosition - aim * muzzle + jitter;
			// The pair starts one side step to either side of the same point, so a distance of 0.2
			// puts them 0.4 apart.
			Shoot(1, -aim, back + side, 180.0f, team);
			Shoot(1, -aim, back - side, 180.0f, team);
		}
		if (owner->stats.ProjArc() > 0.0f)
			Shoot(2, aim, start, 60.0f, team);
		const Engine::CancellationToken token = RefreshSource();
		co_await UtilTask::WaitMilliseconds(rapidfire);
		// A cancelled wait ends the burst before another volley is fired.
		if (token.IsCancellationRequested())
			co_return;
	}
}

void SkillAction_MachineGun::Shoot(int count, Engine::Vector3 direction, Engine::Vector3 start, float angle,
                                   Team team) const
{
	const ProjParam param = WeaponShot(*TableSkillLevelData, team, start, direction, GameHierachy::Bullet());
	UtilProj::CreateWith(Owner.Get(), param, count, angle);
}
