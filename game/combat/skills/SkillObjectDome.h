#pragma once

#include <string>
#include <vector>

#include "Korvo/DB/Stats/StatModifiers.h"
#include "engine/Ref.h"
#include "engine/physics2d/Collider2D.h"
#include "game/combat/skills/SkillObject.h"
#include "game/combat/units/UnitContacts.h"

/// A dome around its owner that slows the enemy units inside it and hurts them at a fixed tick
/// (GameConfig::SprayTicks). Its collider gives its shape; it finds who is inside itself at each
/// physics step, so a unit that dies inside (or leaves the fight) stops being inside at once.
///
/// Each dome slows under a source of its own: two domes over one unit slow it twice, and the end
/// of one takes back only its own slow.
class SkillObjectDome : public SkillObject
{
public:
	static constexpr const char* k_ModName = "SkillObjectDome";

	/// A slow of `eff` (speed × (1 − eff)) and `damage` per tick for `duration` seconds.
	void Init(UnitActor* owner, float duration, float eff, int damage);
	using SkillObject::Init;

	/// The source of this dome's slows.
	const std::string& ModName() const { return m_modName; }
	/// The units inside now.
	const std::vector<UnitRef>& Units() const { return m_units.Touching(); }

	static void RegisterType();

protected:
	void Awake() override;
	void Update() override;
	void FixedUpdate() override;
	void OnDisable() override;

private:
	void Tick();
	int TickDamage(const UnitActor& unit) const;

	Engine::Ref<Engine::Collider2D> m_collider;
	std::string m_modName;
	StatModifiers m_mods;
	UnitContacts m_units;
	std::vector<UnitActor*> m_inside;
	int m_damage = 0;
	double m_startTime = 0.0;
};
