/*
 * Turns a row's condition kind into the object that decides when its skill fires, and gives the
 * kinds their shared reads of the skill: the condition value and the cooldown test. Neither read
 * is cached here, so both follow the skill's current row and interval.
 */
#include "game/combat/skills/conditions/SkillCondition_Base.h"

#include "Korvo/Util/Util.h"
#include "game/combat/skills/SkillBase.h"
#include "game/combat/skills/conditions/SkillCondition_AbilityAdded.h"
#include "game/combat/skills/conditions/SkillCondition_Always.h"
#include "game/combat/skills/conditions/SkillCondition_AtkCount.h"
#include "game/combat/skills/conditions/SkillCondition_Chance.h"
#include "game/combat/skills/conditions/SkillCondition_Cooldown.h"
#include "game/combat/skills/conditions/SkillCondition_Move.h"
#include "game/combat/units/UnitActor.h"

// The skill is held as a plain pointer and used without a null test, so it must be set and must
// outlive the condition.
SkillCondition_Base::SkillCondition_Base(UnitActor* owner, SkillBase* skill) : Owner(owner), Skill(skill)
{
}

std::unique_ptr<SkillCondition_Base> SkillCondition_Base::Create(ActiveCondition condition, UnitActor* owner,
                                                                 SkillBase* skill)
{
	// There is no default label, so a compiler that warns about unhandled enumerators can point at
	// a kind added without a case. Until it has one, such a kind ends in the null below.
	switch (condition)
	{
	case ActiveCondition::ConditionAtkCount:
		return std::make_unique<SkillCondition_AtkCount>(owner, skill);
	case ActiveCondition::ConditionCooldown:
		return std::make_unique<SkillCondition_Cooldown>(owner, skill);
	case ActiveCondition::ConditionCooldownAndHit:
		return std::make_unique<SkillCondition_CooldownAndHit>(owner, skill);
	case ActiveCondition::ConditionProbKill:
		return std::make_unique<SkillCondition_ProbKill>(owner, skill);
	case ActiveCondition::ConditionProbHit:
		return std::make_unique<SkillCondition_ProbHit>(owner, skill);
	case ActiveCondition::ConditionRoomArrival:
		return std::make_unique<SkillCondition_RoomArrival>(owner, skill);
	case ActiveCondition::ConditionLevelUp:
		return std::make_unique<SkillCondition_LevelUp>(owner, skill);
	case ActiveCondition::ConditionOnAbilityAdded:
		return std::make_unique<SkillCondition_AbilityAdded>(owner, skill);
	case ActiveCondition::ConditionExpGet:
		return std::make_unique<SkillCondition_ExpGet>(owner, skill);
	case ActiveCondition::ConditionHpChange:
		return std::make_unique<SkillCondition_HpChange>(owner, skill);
	case ActiveCondition::ConditionMove:
		return std::make_unique<SkillCondition_Move>(owner, skill);
	case ActiveCondition::ConditionDead:
		return std::make_unique<SkillCondition_Dead>(owner, skill);
	case ActiveCondition::ConditionAttackAnim:
		return std::make_unique<SkillCondition_AttackAnim>(owner, skill);
	}
	return nullptr;
}

float SkillCondition_Base::ConditionValue() const
{
	return Skill->TableSkillLevelData->conditionValue();
}

bool SkillCondition_Base::IsCooldownOver(double start) const
{
	// The interval is asked for at each test, so a change applies to a cooldown already running:
	// started at 10, it passes after 12 with an interval of 2, but after 11 once the interval
	// drops to 1.
	return Korvo::Util::IsPassTime(start, Skill->Interval());
}
