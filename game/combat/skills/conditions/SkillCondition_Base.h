#pragma once

#include <memory>

#include "Korvo/DB/ActiveCondition.h"
#include "engine/Ref.h"
#include "game/combat/skills/IConditionals.h"

class SkillBase;
class UnitActor;

/// The base of the thirteen condition kinds, one per ActiveCondition. A condition lives exactly
/// as long as its skill, which owns it; it reads the skill's SkillLevel row through the skill.
class SkillCondition_Base : public IConditionals
{
public:
	SkillCondition_Base(UnitActor* owner, SkillBase* skill);

	/// The condition of the kind `condition`; null for a value outside the thirteen kinds.
	static std::unique_ptr<SkillCondition_Base> Create(ActiveCondition condition, UnitActor* owner, SkillBase* skill);

protected:
	/// The row's conditionValue.
	float ConditionValue() const;
	/// More than the skill's interval has passed since `start` (game time, strictly).
	bool IsCooldownOver(double start) const;

	Engine::Ref<UnitActor> Owner;
	SkillBase* Skill;
};
