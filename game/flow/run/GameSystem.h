#pragma once

#include "Korvo/Singletons/MonoSingleton.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "game/combat/units/HeroActor.h"

class Room;

/// Runs one game: one run through the rooms of the current chapter. It starts the game, creates
/// the hero, switches from room to room, shows the result when the chapter is cleared or the
/// hero has fallen, and ends the game by reloading the game scene. It goes with the "Game" scene.
class GameSystem : public Korvo::MonoSingleton<GameSystem>
{
public:
	/// Real seconds before the next game starts when the result popup cannot be shown.
	static constexpr double kResultSeconds = 3.0;

	/// No behaviour reads it.
	bool autoSelectOnHeroCreated = true;
	/// Set from the developer panel: while it holds, the rooms' table-driven spawners pause.
	bool lockGameLifeCycle = false;

	HeroActor* Player() const { return m_player.Get(); }
	/// The room being played, or null.
	Room* CurrentRoom() const;

	/// Counts the play, reports the funnel, starts room 1 with the hero and reports the start.
	void StartGame();
	/// Room 1 of the chapter and the hero in it, then the switch to it.
	void StartRoom();
	/// Ends the current room and plays `room`; null means the chapter is cleared: the game is won
	/// and the cleared room stays on screen. A room that should follow but could not be built is
	/// no win: the run ends in the room it is in, logged, with the lose form of the result.
	void StartRoom(Room* room);
	/// Spawns the hero "Unit_1" at a position and registers it under the tag "Player"; while the
	/// player may be a bot, the hero gets a listener for its first walk.
	void CreatePlayerUnit(Engine::Vector3 worldPosition);
	/// The chapter is cleared: the win form of the result popup, whose confirm ends the game.
	void ShowWinResult();
	/// The hero fell with no rebirth left: the lose form, whose retry ends the game.
	void ShowLoseResult();
	/// Tears the run down and reloads the game scene, where a fresh game starts.
	static void EndGame();

protected:
	void Update() override;

private:
	/// Logs the result of the run and opens the result popup with it (records, gold, chapter); only
	/// the first result of a game counts.
	void ShowResult(bool cleared);
	Engine::Routine EndGameAfterResult();
	/// Deactivates and destroys the current room, then builds the navigation mesh of what is left.
	void LeaveCurrentRoom();

	Engine::Ref<HeroActor> m_player;
	Engine::Ref<Room> m_currentRoom;
	bool m_resultShown = false;
};
