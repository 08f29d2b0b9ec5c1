#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Korvo/Singletons/MonoSingleton.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "game/combat/common/Team.h"
#include "game/combat/units/KdTree.h"
#include "game/combat/units/LocationTriggerBase.h"
#include "game/combat/units/UnitRef.h"

class HeroActor;
class UnitActor;

/// Where a registered unit stands, for the team trees; a unit that is gone is nowhere.
struct UnitPosition
{
	Engine::Vector3 operator()(const Engine::Ref<UnitActor>& unit) const;
};

/// The game scene's registry of the units alive in the fight: by the instance id of their object
/// (what a collision handler has), by tag (the hero is "Player"), by team (one k-d tree per team,
/// for the nearest enemy and the enemies left in a room) and by the location trigger whose group
/// they belong to. Units enter at their set-up and leave at their final death, or when their
/// object is parked in its pool alive.
class UnitManager : public Korvo::MonoSingleton<UnitManager>
{
public:
	using UnitTree = KdTree<Engine::Ref<UnitActor>, UnitPosition>;

	/// The unit tagged "Player" when it is a hero, else null.
	HeroActor* Player() const;

	void Initialize() {}
	/// Forgets every unit, tag, tree and trigger binding.
	void Release();

	/// Registers a unit in its team's tree and under its object's instance id. A unit registered
	/// already (its object was parked alive and set up again) is first taken out of every tree.
	UnitActor* AddUnit(UnitActor* unit, Team team);
	/// The tree of a team, made when the team has none.
	UnitTree& GetUnitGroup(Team team);
	/// Takes a unit out of its team's tree and the id index.
	void RemoveUnit(UnitActor* unit);
	/// Takes every unit of a team out, the latest first, and clears its tree.
	void RemoveAll(Team team);
	/// Kills a unit (a death like any other; it may revive).
	void KillUnit(UnitActor* unit, UnitActor* attacker);
	/// Kills every unit of a team for good: the tree is emptied first and none of them revives.
	void KillAll(Team team, UnitActor* attacker);

	/// Registers a unit under a tag, replacing the one there.
	void SetTagAs(std::string_view tag, UnitActor* unit);
	UnitActor* FindUnitWith(std::string_view tag) const;
	/// The registered unit of an object (or of a component's object); false when there is none.
	bool FindUnit(const Engine::Component* component, UnitActor*& unit) const;
	bool FindUnit(const Engine::GameObject* object, UnitActor*& unit) const;
	/// The units in a team's tree; 0 for a team without one (none is made).
	int GetUnitCount(Team team) const;
	/// The registered unit of the owner's enemy team nearest to it, the team's positions taken
	/// at the first search of the frame; null when there is none (the enemy team's tree is made
	/// when it has none).
	UnitActor* FindNearEnemy(const UnitActor* owner);

	/// Binds a unit to a trigger: it joins the trigger's group and wakes with it.
	void BindTrigger(LocationTriggerBase* trigger, UnitActor* unit);
	/// Records the trigger of a unit's life; a life bound already keeps its first trigger (logged).
	void AddTrigger(UnitActor* unit, LocationTriggerBase* trigger);
	/// The units bound to a trigger, in binding order (lives that ended read null); null for a
	/// trigger with none.
	const std::vector<UnitRef>* GetUnits(const LocationTriggerBase* trigger) const;
	LocationTriggerBase* GetTrigger(const UnitActor* unit) const;
	/// Wakes the trigger's group in binding order, then disables the trigger; nothing for a
	/// trigger with no group.
	void WakeUp(LocationTriggerBase* trigger);
	/// Wakes the group of the unit's trigger.
	void WakeUp(const UnitActor* unit);
	/// Forgets every trigger binding (a new room).
	void CleanLocationUp();

protected:
	bool WantsUpdates() const override { return false; }

private:
	struct Group
	{
		Engine::Ref<LocationTriggerBase> trigger;
		std::vector<UnitRef> units;
	};
	/// Takes the unit of an instance id out of every tree.
	void RemoveFromTrees(int identifier);

	std::unordered_map<int, Engine::Ref<UnitActor>> m_units;
	std::map<std::string, UnitRef, std::less<>> m_unitTags;
	std::map<Team, UnitTree> m_unitGroups;
	/// The frame whose positions each team's tree holds.
	std::map<Team, int64_t> m_positionsTaken;
	std::unordered_map<int, Group> m_unitLocs;
	std::unordered_map<int, Engine::Ref<LocationTriggerBase>> m_unitTriggers;
};
