#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/units/MonsterSpawner.h"
#include "game/combat/units/UnitActor.h"

/// The player's unit, spawned once per game from "Unit_1" on Player1 and tagged "Player". It moves
/// with the joystick or the keys, aims its weapon at its base skill's target, tells its skills of
/// every HP change, counts the damage it takes for the run, and blinks while invincible. It is
/// never woken, so its cooldown skills are tried every frame, and it stays in the room when it
/// dies for good (the room then ends the game).
class HeroActor : public UnitActor
{
public:
	/// Set in the template: the attack-range circle (radius 1 at scale 1), the weapon sprite, the
	/// spawner the rooms use to place waves around the hero, the anchor buff effects are put
	/// under, and a direction marker the game does not read.
	Engine::Ref<Engine::SpriteRenderer> rangeSprite;
	Engine::Ref<Engine::SpriteRenderer> weaponRenderer;
	Engine::Ref<MonsterSpawner> monsterSpawner;
	Engine::Ref<Engine::Transform> offsetSkill;
	Engine::Ref<Engine::Transform> dir;

	/// The buff a rebirth gives the hero.
	static constexpr std::string_view kRebirthBuff = "Buff_Invincible";

	void SetCurrentHp(int hp) override;
	void SetAlphaBlend(float value) override;
	void Init(std::string_view key, int level, Team team) override;
	void Release() override;
	/// The starting ability instead of the Unit row's skills.
	void InitSkill() override;
	void TakeHeal(UnitActor* source, int heal) override;
	void Hit(UnitActor* source, int damage, bool isSiblicide, DamageBit damageBit) override;
	/// The hero is never returned to the pool.
	void OnRemove(UnitActor* source) override;

	/// The movement handler: a direction (from the joystick, or from the keys) moves the hero over
	/// the mesh at its speed for this frame; none stops it.
	void UpdatePosition(bool input, Engine::Vector2 direction);
	/// Turns the weapon towards the target, or along the facing without one.
	void SetTarget(UnitActor* target);
	void SetInvincible(bool enable);

protected:
	void Update() override;
	void LateUpdate() override;
	void OnRebirth() override;

private:
	Engine::Routine Blink();

	Engine::RoutineHandle m_blinkRoutine;
	/// Set while the skills hear an HP change, so that one that changes HP again is not told
	/// about its own change without end.
	bool m_hpChanging = false;
};
