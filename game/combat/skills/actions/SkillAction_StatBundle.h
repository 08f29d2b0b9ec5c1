#pragma once

#include "game/combat/skills/SkillBase.h"

/// Adds the bundle of the Stats row its row names to the owner, again at every execution; the
/// release takes every modifier of that bundle back. The named items below are bundles of this
/// kind, told apart by their Stats rows only.
class SkillAction_StatBundle : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;
	void Release() override;

protected:
	std::string CheckRow() const override { return NeedsStatsRow(); }
};

class SkillAction_BulletWeight : public SkillAction_StatBundle
{
public:
	using SkillAction_StatBundle::SkillAction_StatBundle;
};

class SkillAction_GunSpring : public SkillAction_StatBundle
{
public:
	using SkillAction_StatBundle::SkillAction_StatBundle;
};

class SkillAction_BulletDurability : public SkillAction_StatBundle
{
public:
	using SkillAction_StatBundle::SkillAction_StatBundle;
};

class SkillAction_SideBullet : public SkillAction_StatBundle
{
public:
	using SkillAction_StatBundle::SkillAction_StatBundle;
};

class SkillAction_BackBullet : public SkillAction_StatBundle
{
public:
	using SkillAction_StatBundle::SkillAction_StatBundle;
};

class SkillAction_FrontBullet : public SkillAction_StatBundle
{
public:
	using SkillAction_StatBundle::SkillAction_StatBundle;
};

class SkillAction_SniperScope : public SkillAction_StatBundle
{
public:
	using SkillAction_StatBundle::SkillAction_StatBundle;
};

class SkillAction_ResurrectionPill : public SkillAction_StatBundle
{
public:
	using SkillAction_StatBundle::SkillAction_StatBundle;
};

class SkillAction_HoneyBadgerClaws : public SkillAction_StatBundle
{
public:
	using SkillAction_StatBundle::SkillAction_StatBundle;
};
