/*
 * Leads a run from its first room to its result. StartGame counts the play, builds the first room
 * with its hero and may offer upgrades; StartRoom then swaps one room for the next, or ends the
 * run when it is given none. Win and loss meet in ShowResult, which acts once per system, and both
 * lead to EndGame, which loads the scene again for the next game. A room must be ended before it
 * is left, and left before the next becomes current.
 */
#include "game/flow/run/GameSystem.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/platform/PreferencesTransaction.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UtilUnit.h"
#include "game/flow/analytics/FTUE.h"
#include "game/flow/analytics/LOG.h"
#include "game/flow/analytics/LOG_VALUES.h"
#include "game/flow/analytics/PlayerDistanceTraveledListener.h"
#include "game/flow/analytics/USER_PROPERTY.h"
#include "game/flow/app/App.h"
#include "game/flow/app/Game.h"
#include "game/flow/run/GameManager.h"
#include "game/flow/run/Room.h"
#include "game/flow/run/RoomManager.h"
#include "game/flow/run/UtilUpgrade.h"
#include "game/flow/save/PersistentData.h"
#include "game/flow/ui/UIGameResultPopup.h"
#include "game/flow/ui/UIPopupManager.h"
#include "game/flow/ui/UIUpgradePopup.h"

Room* GameSystem::CurrentRoom() const
{
	return m_currentRoom.Get();
}

void GameSystem::StartGame()
{
	// The play count, the funnel steps and the first room's records are one start.
	Engine::PreferencesTransaction transaction;
	// Saturating, so the count stays at the largest value instead of wrapping to a negative one.
	PersistentData::PLAY_COUNT(Engine::Mathf::SaturatingAdd(PersistentData::PLAY_COUNT(), 1));
	const int playCount = PersistentData::PLAY_COUNT();
	USER_PROPERTY::TOTAL_COUNT_PLAY(playCount);
	// The first game reports its own step alone; the second step can be reported from the next
	// game on.
	if (FTUE::IS_FIRST(LOG_VALUES::_04_First_Game_Started))
		FTUE::REPORT(LOG_VALUES::_04_First_Game_Started);
	else
		FTUE::REPORT_IF_FIRST(LOG_VALUES::_21_Second_Game_Started);
	StartRoom();
	GameManager* manager = GameManager::Instance();
	const int chapter = manager ? static_cast<int>(*manager->Chapter) : 1;
	LOG::PLAY_STARTED(playCount == 1, chapter, PersistentData::LAST_ROOM_NUMBER());
	if (playCount == 2)
		LOG::SECOND_PLAY_STARTED(PersistentData::SESSION_COUNT() == 1, PersistentData::CLEAR_ONESHOT(), chapter,
		                         PersistentData::LAST_ROOM_NUMBER());
	// After a finished game the upgrades are on offer; what was bought goes to the hero on close.
	UIPopupManager* popups = PersistentData::HAS_FINISHED_EVER() ? UIPopupManager::Instance() : nullptr;
	if (UIUpgradePopup* upgrade = popups ? popups->OpenPopup<UIUpgradePopup>() : nullptr)
	{
		// The hero is looked up when the popup closes, not captured now, so the callback holds no
		// pointer that could go stale while the popup is open.
		upgrade->SetOnClose(
		    []
		    {
			    UnitManager* units = UnitManager::Instance();
			    if (UnitActor* hero = units ? units->FindUnitWith("Player") : nullptr)
				    hero->AddStatsModifier(UtilUpgrade::CalcStats());
		    });
		upgrade->Focus();
	}
}

void GameSystem::StartRoom()
{
	GameManager* manager = GameManager::Instance();
	RoomManager* rooms = RoomManager::Instance();
	if (!manager || !rooms)
	{
		Engine::Log::Error("the game scene has no GameManager or RoomManager: no room can start");
		return;
	}
	manager->RoomNumber = 1;
	Room* room = rooms->CreateRoom();
	// Stops here because a null room passed on would be taken for the end of a run and show a
	// result.
	if (!room)
	{
		Engine::Log::Error("room 1 of chapter " + std::to_string(RoomManager::PlayableChapter()) +
		                   " cannot be built: the game does not start");
		return;
	}
	// The hero is placed before the room starts, so it is already there when the room begins.
	CreatePlayerUnit(room->GetTransform()->GetPosition());
	StartRoom(room);
}

// Null ends the run: with a current row the next room failed to build and the run is lost, without
// one nothing was left to enter and it is won. In both cases the old room stays current, so the
// result can still read its level and name.
void GameSystem::StartRoom(Room* room)
{
	if (Room* current = CurrentRoom())
		current->EndRoom();
	if (!room && RoomManager::CurrentRow())
	{
		// The room left behind has no way on: the run ends there, with its result.
		Engine::Log::Error("room " + RoomManager::CurrentRow()->Key() +
		                   " could not be built: the run ends in the room it is in");
		ShowLoseResult();
		return;
	}
	if (!room)
	{
		ShowWinResult();
		return;
	}
	// Must come before the assignment, since it destroys whatever room is current.
	LeaveCurrentRoom();
	m_currentRoom = room;
	room->StartRoom();
}

void GameSystem::LeaveCurrentRoom()
{
	if (Room* current = CurrentRoom())
	{
		// Switched off first, so the old room is already inactive when the mesh below is built,
		// whenever its destruction takes effect.
		current->GetGameObject()->SetActive(false);
		Engine::GameObject::Destroy(current->GetGameObject());
	}
	if (auto* surface = Engine::Runtime::Instance().FindObjectOfType<Engine::NavMeshSurface>())
	{
		// The new room exists by now, so the old mesh is dropped and one is built for the scene as
		// it stands. This runs for the first room too, when there is nothing to leave.
		surface->RemoveData();
		surface->BuildNavMesh();
	}
}

void GameSystem::CreatePlayerUnit(Engine::Vector3 worldPosition)
{
	GameManager* manager = GameManager::Instance();
	UnitActor* unit = UtilUnit::Spawn("Unit_1", manager ? manager->userLevel : 1, Team::Player1, worldPosition);
	// Stays empty if the spawned unit is no HeroActor; Update then watches nobody.
	m_player = dynamic_cast<HeroActor*>(unit);
	if (UnitManager* units = UnitManager::Instance())
		units->SetTagAs("Player", unit);
	// A pooled hero set up again keeps the listener it has.
	if (HeroActor* hero = m_player.Get();
	    hero && PersistentData::IS_POSSIBLE_BOT() && !hero->GetComponent<PlayerDistanceTraveledListener>())
		hero->GetGameObject()->AddComponent<PlayerDistanceTraveledListener>();
}

void GameSystem::Update()
{
	// A hero can still fall once its room is won (a burn ticking on, a blow already under way);
	// the room no longer watches it then, so the run is lost here.
	const HeroActor* hero = m_player.Get();
	if (hero && hero->IsDead() && !Room::IsRoomPlaying && !m_resultShown)
		ShowLoseResult();
}

void GameSystem::ShowWinResult()
{
	ShowResult(true);
}

void GameSystem::ShowLoseResult()
{
	ShowResult(false);
}

void GameSystem::ShowResult(bool cleared)
{
	if (m_resultShown)
		return;
	// Set before anything is opened, so the first result stands: a hero who falls after a win does
	// not turn it into a loss, and Update does not ask again each frame.
	m_resultShown = true;
	GameManager* manager = GameManager::Instance();
	const Room* room = CurrentRoom();
	const auto* row = room ? room->GetTableRoomData() : nullptr;
	const int kills = manager ? manager->GetKillCount(Team::Player1) : 0;
	const int level = row ? row->level() : 0;
	const std::string name = row ? row->name() : std::string();
	const float playtime = Game::ScreentimeSinceGameLoad();
	Engine::Log::Info(std::string("[Result] ") + (cleared ? "win" : "lose") + ", kills " + std::to_string(kills) +
	                  ", room level " + std::to_string(level) + " \"" + name + "\", " +
	                  std::to_string(static_cast<int>(playtime)) + " s");
	UIPopupManager* popups = UIPopupManager::Instance();
	UIGameResultPopup* popup = popups ? popups->OpenPopup<UIGameResultPopup>() : nullptr;
	if (!popup)
	{
		// Without its screen the run still ends, so the game never stands still for good.
		Engine::Log::Error("the result popup cannot be opened; the next game starts by itself");
		StartCoroutine(EndGameAfterResult());
		return;
	}
	if (cleared)
		popup->SetWinParam(kills, level, name, playtime)->SetOnConfirm(EndGame);
	else
		popup->SetLoseParam(kills, level, name, playtime)->SetOnRetry(EndGame);
	// Built after the parameters and the button's callback are set.
	popup->Build();
	popup->Focus();
}

Engine::Routine GameSystem::EndGameAfterResult()
{
	// Waits in real time, so a slowed or stopped game clock cannot hold up the restart.
	co_await Engine::WaitRealSeconds(kResultSeconds);
	EndGame();
}

// Static, so it can serve as a popup callback without keeping this system alive. The running game
// is released before its scene is loaded again under the same name, and the callback asks for the
// Game instance anew rather than reusing the one released here.
void GameSystem::EndGame()
{
	if (Game* game = Game::Instance())
		game->Release();
	App::Run(Engine::SceneManager::GetActiveScene()->GetName(), [] { Game::Instance()->Init(); });
}
