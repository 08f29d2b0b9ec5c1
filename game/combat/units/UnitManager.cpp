/*
 * Keeps several indexes over the fight's units and keeps them in step: an id map, tags, one tree
 * per team, and trigger groups with their reverse map. AddUnit and RemoveUnit change the id map
 * and the trees together, while tags and trigger bindings have their own calls and outlive a
 * removal. The indexes hold handles rather than owning the units, so look-ups can meet a unit that
 * is gone and then answer null. Calls that run unit code in a loop walk a copy, as that code may
 * change the registry.
 */
#include "game/combat/units/UnitManager.h"

#include <limits>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/combat/common/Constants.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UtilUnit.h"

Engine::Vector3 UnitPosition::operator()(const Engine::Ref<UnitActor>& unit) const
{
	if (const UnitActor* alive = unit.Get())
		return alive->GetPosition();
	// Every ordered comparison with not-a-number is false, so a gone unit cannot win a "closer
	// than" test.
	constexpr float nowhere = std::numeric_limits<float>::quiet_NaN();
	return {nowhere, nowhere, nowhere};
}

HeroActor* UnitManager::Player() const
{
	return dynamic_cast<HeroActor*>(FindUnitWith(Constants::player));
}

void UnitManager::Release()
{
	m_units.clear();
	m_unitTags.clear();
	m_unitGroups.clear();
	m_positionsTaken.clear();
	m_unitLocs.clear();
	m_unitTriggers.clear();
}

UnitActor* UnitManager::AddUnit(UnitActor* unit, Team team)
{
	if (!unit)
		return nullptr;
	// The earlier registration may have been under another team, hence the sweep of all trees;
	// without it the unit would be listed twice.
	if (m_units.count(unit->GetIdentifier()))
		RemoveFromTrees(unit->GetIdentifier());
	// The team given here should match the unit's GetTeam at removal, since RemoveUnit searches
	// that tree alone.
	GetUnitGroup(team).Add(Engine::Ref<UnitActor>(unit));
	m_units[unit->GetIdentifier()] = unit;
	return unit;
}

UnitManager::UnitTree& UnitManager::GetUnitGroup(Team team)
{
	return m_unitGroups.try_emplace(team, false).first->second;
}

void UnitManager::RemoveFromTrees(int identifier)
{
	// Drops handles of units already gone along the way.
	for (auto& [team, tree] : m_unitGroups)
		tree.RemoveAll([identifier](const Engine::Ref<UnitActor>& unit)
		               { return !unit || unit->GetIdentifier() == identifier; });
}

void UnitManager::RemoveUnit(UnitActor* unit)
{
	if (!unit || !m_units.count(unit->GetIdentifier()))
		return;
	const int identifier = unit->GetIdentifier();
	if (const auto tree = m_unitGroups.find(unit->GetTeam()); tree != m_unitGroups.end())
		tree->second.RemoveAll([identifier](const Engine::Ref<UnitActor>& other)
		                       { return !other || other->GetIdentifier() == identifier; });
	m_units.erase(identifier);
}

void UnitManager::RemoveAll(Team team)
{
	const auto tree = m_unitGroups.find(team);
	if (tree == m_unitGroups.end())
		return;
	// RemoveUnit changes the tree, so the loop walks a copy.
	const std::vector<Engine::Ref<UnitActor>> units = tree->second.ToList();
	for (auto unit = units.rbegin(); unit != units.rend(); ++unit)
		RemoveUnit(unit->Get());
	// Takes out what RemoveUnit passed over: gone units and those no longer in the id map.
	tree->second.Clear();
}

void UnitManager::KillUnit(UnitActor* unit, UnitActor* attacker)
{
	if (unit)
		unit->Dead(attacker, false);
}

void UnitManager::KillAll(Team team, UnitActor* attacker)
{
	UnitTree& tree = GetUnitGroup(team);
	const std::vector<Engine::Ref<UnitActor>> units = tree.ToList();
	// Emptied before the first death, so code run by a death already counts 0 units in this team.
	tree.Clear();
	for (const Engine::Ref<UnitActor>& unit : units)
		if (unit)
			unit->DeadForGood(attacker);
}

void UnitManager::SetTagAs(std::string_view tag, UnitActor* unit)
{
	m_unitTags.insert_or_assign(std::string(tag), UnitRef(unit));
}

UnitActor* UnitManager::FindUnitWith(std::string_view tag) const
{
	const auto found = m_unitTags.find(tag);
	return found == m_unitTags.end() ? nullptr : found->second.Get();
}

bool UnitManager::FindUnit(const Engine::Component* component, UnitActor*& unit) const
{
	return FindUnit(component ? component->GetGameObject() : nullptr, unit);
}

bool UnitManager::FindUnit(const Engine::GameObject* object, UnitActor*& unit) const
{
	// Reset first, so that the caller never keeps an old pointer after a false answer.
	unit = nullptr;
	if (!object)
		return false;
	const auto found = m_units.find(object->GetInstanceID());
	if (found != m_units.end())
		unit = found->second.Get();
	return unit != nullptr;
}

int UnitManager::GetUnitCount(Team team) const
{
	const auto tree = m_unitGroups.find(team);
	return tree == m_unitGroups.end() ? 0 : tree->second.Count();
}

UnitActor* UnitManager::FindNearEnemy(const UnitActor* owner)
{
	if (!owner)
		return nullptr;
	const Team enemy = UtilUnit::GetEnemy(owner->GetTeam());
	UnitTree& enemies = GetUnitGroup(enemy);
	// One picture of a team a frame: the hero and its skills search it many times a frame, and
	// taking it anew for each search cost more than a plain scan would.
	if (int64_t& taken = m_positionsTaken[enemy]; taken != Engine::Time::FrameCount())
	{
		// Moves made later in the frame are not seen: if the first search of frame 40 stores 40,
		// the others of that frame reuse its positions.
		enemies.UpdatePositions();
		taken = Engine::Time::FrameCount();
	}
	const Engine::Ref<UnitActor>* nearest = enemies.FindClosest(owner->GetPosition());
	return nearest ? nearest->Get() : nullptr;
}

void UnitManager::BindTrigger(LocationTriggerBase* trigger, UnitActor* unit)
{
	if (!trigger || !unit)
		return;
	Group& group = m_unitLocs[trigger->GetInstanceID()];
	group.trigger = trigger;
	// The unit joins the group even if AddTrigger then refuses it: bound to A and later to B, it
	// wakes with both, while GetTrigger keeps answering A.
	group.units.emplace_back(unit);
	AddTrigger(unit, trigger);
}

void UnitManager::AddTrigger(UnitActor* unit, LocationTriggerBase* trigger)
{
	if (!unit || !trigger)
		return;
	if (m_unitTriggers.count(unit->GetInitialID()))
	{
		Engine::Log::Error("Add the equal unit in following trigger: " + trigger->LocationName());
		return;
	}
	m_unitTriggers.emplace(unit->GetInitialID(), trigger);
}

const std::vector<UnitRef>* UnitManager::GetUnits(const LocationTriggerBase* trigger) const
{
	if (!trigger)
		return nullptr;
	const auto found = m_unitLocs.find(trigger->GetInstanceID());
	// Points into the map: good until CleanLocationUp or Release, and it shows units bound later.
	return found == m_unitLocs.end() ? nullptr : &found->second.units;
}

LocationTriggerBase* UnitManager::GetTrigger(const UnitActor* unit) const
{
	if (!unit)
		return nullptr;
	const auto found = m_unitTriggers.find(unit->GetInitialID());
	return found == m_unitTriggers.end() ? nullptr : found->second.Get();
}

void UnitManager::WakeUp(LocationTriggerBase* trigger)
{
	const std::vector<UnitRef>* bound = GetUnits(trigger);
	if (!bound)
		return;
	// A copy: waking a unit may bind or spawn others.
	const std::vector<UnitRef> units = *bound;
	// Each handle is read just before its turn, as waking one unit may end another; units bound
	// meanwhile are not woken in this pass.
	for (const UnitRef& unit : units)
		if (UnitActor* alive = unit.Get())
			alive->WakeUp();
	trigger->DisableTrigger();
}

void UnitManager::WakeUp(const UnitActor* unit)
{
	// A unit with no trigger passes null on, which the other overload ignores.
	WakeUp(GetTrigger(unit));
}

void UnitManager::CleanLocationUp()
{
	// Both directions of the binding go together; the units themselves stay registered.
	m_unitLocs.clear();
	m_unitTriggers.clear();
}
