#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Korvo/DB/ActiveCondition.h"
#include "Korvo/DB/TableSkillLevelData.h"

class UnitActor;

/// One active skill of a unit, as the unit sees it: it is told the conditions the unit raises,
/// says whether it fires for one, and fires. The skills themselves (their conditions, charging
/// and actions) implement it and install the factory that makes them from SkillLevel rows.
class IActiveSkill
{
public:
	/// Makes the skill of (skill key, level) for an owner; null for a row whose class is no skill.
	using Factory = std::function<std::unique_ptr<IActiveSkill>(UnitActor* owner, std::string_view key, int level)>;

	/// Set by the skills when the game starts; while it is empty units get no skills (logged once).
	static inline Factory instantiate;

	virtual ~IActiveSkill() = default;

	/// The SkillLevel row the skill was made from; its key's group names the skill.
	virtual const Korvo::Table::TableSkillLevelData* GetTableSkillLevelData() const = 0;
	/// Whether the skill fires now for a raised condition.
	virtual bool IsOk(ActiveCondition condition) = 0;
	/// Tells the skill's condition that its kind of event happened.
	virtual void ConditionUpdate(ActiveCondition condition) = 0;
	/// Fires at `target` (what the raising site passes on).
	virtual void Use(UnitActor* target) = 0;
	/// Unhooks and removes what the skill put in the world.
	virtual void Release() = 0;
	/// Looks for the skill's target; true when there is one it can reach.
	virtual bool FindTarget() = 0;
	/// The unit the last FindTarget found, or null.
	virtual UnitActor* GetTarget() const = 0;
	/// Seconds between two uses.
	virtual float Interval() const = 0;
	/// Seconds the cooldown has run since the last use (the HUD's gauge is Current / Interval); 0
	/// for a skill whose condition is no plain cooldown.
	virtual float Current() const { return 0.0f; }
};
