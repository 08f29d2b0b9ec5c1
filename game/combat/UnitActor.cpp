/*
 * Routes both modifier changes through ChangeStats, which rescales HP and then updates the agent's
 * speed.
 */
#include "game/combat/UnitActor.h"

#include <limits>

#include "engine/GameObject.h"

void UnitActor::Awake()
{
	m_navMeshAgent = GetComponentInChildren<Engine::NavMeshAgent>(true);
}

int UnitActor::HpAtSameFraction(int hp, float oldHealth, float newHealth)
{
	// Written as a negated comparison so that a NaN also ends here.
	if (hp <= 0 || !(oldHealth > 0.0f))
		return hp;
	// 50 HP of 100 becomes 75 when Health rises to 150.
	const float scaled = static_cast<float>(hp) / oldHealth * newHealth;
	if (!(scaled >= 1.0f))
		return 1;
	// Converting a float beyond the int range is undefined, so it is capped first.
	if (scaled >= static_cast<float>(std::numeric_limits<int>::max()))
		return std::numeric_limits<int>::max();
	return static_cast<int>(scaled);
}

template <typename Change> void UnitActor::ChangeStats(Change change)
{
	// Both values must be read before the change, which overwrites the old Health.
	const int hp = CurrentHp();
	const float oldHealth = stats.Health();
	change();
	currentHp = HpAtSameFraction(hp, oldHealth, stats.Health());
	UpdateStatsEffect(false);
}

void UnitActor::AddStatsModifier(const StatModifiers& modifiers)
{
	ChangeStats([&] { stats.Add(modifiers); });
}

void UnitActor::RemoveStatsModifier(std::string_view source)
{
	ChangeStats([&] { stats.RemoveAll(source); });
}

void UnitActor::UpdateStatsEffect(bool fullRecovery)
{
	if (fullRecovery)
		SetCurrentHp(static_cast<int>(stats.Health()));
	if (Engine::NavMeshAgent* agent = GetNavMeshAgent())
		agent->SetSpeed(stats.MoveSpeed());
}
