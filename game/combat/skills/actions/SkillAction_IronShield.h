#pragma once

#include <string_view>

#include "game/combat/scene/PooledRef.h"
#include "game/combat/skills/SkillBase.h"

class SkillObjectShield;

/// A ring of shields around the owner's body, from the ability pool, with the turn, damage and
/// switches its template carries. Each execution replaces the ring; it has no end of its own, so
/// it goes with the skill: a skill taken to its next level would otherwise leave its old ring
/// turning for ever beside the new one.
class SkillAction_IronShield : public SkillBase
{
public:
	using SkillBase::SkillBase;

	void Execute(UnitActor* target) override;
	void Release() override;
	/// A ring of the template from the ability pool on the owner's body, scaled by its ProjScale;
	/// null when the pool has none.
	static SkillObjectShield* SpawnRing(UnitActor& owner, std::string_view prefab);
	/// The ring placed last, while it is out.
	SkillObjectShield* GetShield() const { return m_skill.Get(); }

private:
	PooledRef<SkillObjectShield> m_skill;
};
