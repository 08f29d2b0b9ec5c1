#pragma once

#include <functional>

#include "Korvo/DB/TableSkillLevelData.h"
#include "engine/CancellationToken.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "game/combat/common/Team.h"
#include "game/combat/units/UnitRef.h"

class UnitActor;

/// The machine gun's burst at a target, shared by every machine gun: ProjCount × the row's count
/// volleys, MachineGunRapidfire apart, each a main shot with the owner's side, back and arc shots
/// when it has them (the owner's stats are read again at every volley).
class MachineGunBurst
{
public:
	/// Gives the token of the burst's next wait, cancelling the skill's previous one: a newer
	/// burst of the same skill so ends the older.
	using RefreshSource = std::function<Engine::CancellationToken()>;

	/// The burst from `spawnPosition` at `target`. It stops when the target or the owner is gone
	/// or dead, and when a wait of it is cancelled. Start it on the owner (it ends with the owner's
	/// object); `row` must outlive it (table rows live for the process).
	static Engine::Routine Fire(UnitActor* owner, UnitRef target, const Korvo::Table::TableSkillLevelData* row,
	                            Engine::Vector3 spawnPosition, Team team, RefreshSource refresh);

private:
	/// `count` shots `angle` degrees apart around `direction`, from `start`.
	static void Shoot(UnitActor* owner, const Korvo::Table::TableSkillLevelData& row, int count,
	                  Engine::Vector3 direction, Engine::Vector3 start, float angle, Team team);
};
