#pragma once

#include "game/combat/skills/actions/Zelto/SkillAction_MedicalBandage.h"

namespace Zelto
{

/// The medical bandage's heal on every kill, and each execution adds the bundle of the Stats row
/// its row names to the owner; the release takes that bundle back.
class SkillAction_Lumivex : public SkillAction_MedicalBandage
{
public:
	using SkillAction_MedicalBandage::SkillAction_MedicalBandage;

	void Execute(UnitActor* target) override;
	void Release() override;

protected:
	std::string CheckRow() const override { return NeedsStatsRow(); }
};

} // namespace Zelto
