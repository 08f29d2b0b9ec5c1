#pragma once

#include "Korvo/MonoSingleton.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "game/combat/HeroActor.h"

/// Runs one game: one run through the rooms of the current chapter. It starts the game, creates
/// the hero, and ends the game by reloading the game scene. It goes with the "Game" scene.
class GameSystem : public Korvo::MonoSingleton<GameSystem>
{
public:
	/// No behaviour reads it.
	bool autoSelectOnHeroCreated = true;
	/// Set from the developer panel: while it holds, the rooms' table-driven spawners pause.
	bool lockGameLifeCycle = false;

	HeroActor* Player() const { return m_player.Get(); }

	/// Counts the play, reports the funnel, starts room 1 with the hero and reports the start.
	void StartGame();
	/// Spawns the hero "Unit_1" at a position and registers it under the tag "Player"; while the
	/// player may be a bot, the hero gets a listener for its first walk.
	void CreatePlayerUnit(Engine::Vector3 worldPosition);
	/// Tears the run down and reloads the game scene, where a fresh game starts.
	static void EndGame();

protected:
	bool WantsUpdates() const override { return false; }

private:
	Engine::Ref<HeroActor> m_player;
};
