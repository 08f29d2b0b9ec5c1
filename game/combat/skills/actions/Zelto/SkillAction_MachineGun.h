#pragma once

#include "game/combat/skills/SkillBase.h"

namespace Zelto
{

/// The later machine gun: the burst of every machine gun (MachineGunBurst), and while the skill
/// is held its owner carries the bundle of the Stats row its row names (none when `stats` is
/// empty). The bundle is on from the moment the skill is made, so the skill's own bursts already
/// shoot with it; a new level swaps it for that level's bundle.
class SkillAction_MachineGun : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;
	void Release() override;

protected:
	void Init() override;
	std::string CheckRow() const override;
};

/// The same gun under another name.
class SkillAction_Slaughterer : public SkillAction_MachineGun
{
public:
	using SkillAction_MachineGun::SkillAction_MachineGun;
};

} // namespace Zelto
