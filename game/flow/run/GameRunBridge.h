#pragma once

#include "game/combat/common/IRunBridge.h"

/// The run's side of the bridge the fight reports through: the game installs it at start-up.
/// What is not answered here yet keeps the bridge's do-nothing default.
class GameRunBridge : public IRunBridge
{
public:
	void AddAccDamage(int damage) override;
	void AddTakenDamage(int damage) override;
	void AddKillCount(Team team) override;
	/// The funnel step "05. First Enemy Killed", reported once.
	void ReportEnemyKilled() override;
	void LevelUpAbility(std::string_view abilityKey, UnitActor* hero) override;
	/// Onto the run's experience, which may start a level-up.
	void AddExp(float exp) override;
	/// The row of the game's current room.
	const Korvo::Table::TableRoomData* CurrentRoom() const override;
	/// The floating texts, on the scene's damage canvas: a blow's number at the hit unit's body.
	void SpawnDamageText(UnitActor* unit, int damage, Engine::Vector3 direction, DamageBit bits) override;
	void SpawnHealText(UnitActor* unit, int heal) override;
	void SpawnInvincibleText(Engine::Vector3 position) override;
	bool IsRoomPlaying() const override;
	/// Experience added without firing the hero's experience-gain skills.
	void GrantExp(float amount) override;
	float GetProjTimeScale(Team team) const override;
	void SetProjTimeScale(Team team, float scale) override;
};
