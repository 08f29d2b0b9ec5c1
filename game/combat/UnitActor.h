#pragma once

#include <string_view>

#include "Korvo/DB/StatModifiers.h"
#include "engine/Component.h"
#include "engine/NavMeshAgent.h"
#include "engine/Ref.h"
#include "game/combat/Stats.h"

/// The base of every unit that fights in a room (hero, monsters, bosses), on an object of the
/// Unit pool. Its stats change only by whole modifier bundles, and every such change keeps the
/// unit's HP at the same fraction of its maximum and passes the move speed to the navigation
/// agent.
class UnitActor : public Engine::Component
{
public:
	Stats stats;

	virtual int CurrentHp() const { return currentHp; }
	virtual void SetCurrentHp(int hp) { currentHp = hp; }
	/// The first navigation agent on the object or its children, taken when it first woke.
	Engine::NavMeshAgent* GetNavMeshAgent() const { return m_navMeshAgent.Get(); }

	/// Adds a bundle: HP keeps its fraction of the new Health, then the agent takes the speed.
	void AddStatsModifier(const StatModifiers& modifiers);
	/// Removes the modifiers of one source, the same way.
	void RemoveStatsModifier(std::string_view source);
	/// With `fullRecovery`, HP = Health through the HP setter; the agent always takes MoveSpeed.
	void UpdateStatsEffect(bool fullRecovery);

	/// HP after Health went from `oldHealth` to `newHealth`: the same fraction, truncated toward
	/// zero, except that a living unit keeps at least 1 HP (a stat change never kills: a unit at
	/// 0 HP that did not die would be stuck inert) and that with no old Health there is no
	/// fraction to keep, so HP stays as it is.
	static int HpAtSameFraction(int hp, float oldHealth, float newHealth);

protected:
	void Awake() override;

	/// Written straight by the stat changes, past the setter: they are no HP change of their own.
	int currentHp = 0;

private:
	template <typename Change> void ChangeStats(Change change);

	Engine::Ref<Engine::NavMeshAgent> m_navMeshAgent;
};
