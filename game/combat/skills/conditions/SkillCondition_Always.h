#pragma once

#include "game/combat/skills/conditions/SkillCondition_Base.h"

/// Fires every time its event is raised: the event itself is the whole condition.
class SkillCondition_Always : public SkillCondition_Base
{
public:
	using SkillCondition_Base::SkillCondition_Base;

	bool IsOk() override { return true; }
	void Reset() override {}
	void Update() override {}
};

/// When the hero is placed at a room's start.
class SkillCondition_RoomArrival : public SkillCondition_Always
{
public:
	using SkillCondition_Always::SkillCondition_Always;
};

/// When the hero reaches a new level.
class SkillCondition_LevelUp : public SkillCondition_Always
{
public:
	using SkillCondition_Always::SkillCondition_Always;
};

/// When the hero gains experience.
class SkillCondition_ExpGet : public SkillCondition_Always
{
public:
	using SkillCondition_Always::SkillCondition_Always;
};

/// When the hero's HP changes.
class SkillCondition_HpChange : public SkillCondition_Always
{
public:
	using SkillCondition_Always::SkillCondition_Always;
};

/// When the unit dies for good.
class SkillCondition_Dead : public SkillCondition_Always
{
public:
	using SkillCondition_Always::SkillCondition_Always;
};

/// When a monster's attack state attacks with the skill.
class SkillCondition_AttackAnim : public SkillCondition_Always
{
public:
	using SkillCondition_Always::SkillCondition_Always;
};
