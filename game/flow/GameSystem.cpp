/*
 * Drives a run from its start to the reload that replaces it. StartGame updates the stored play
 * count, sends the start events from it and may open the upgrade popup, while CreatePlayerUnit
 * separately spawns the hero and tags it "Player". That tag is the link between the two, as the
 * popup's close handler finds the hero by it. EndGame releases the running game and then loads the
 * active scene again.
 */
#include "game/flow/GameSystem.h"

#include "engine/SceneManager.h"
#include "game/combat/UnitManager.h"
#include "game/combat/UtilUnit.h"
#include "game/flow/App.h"
#include "game/flow/FTUE.h"
#include "game/flow/Game.h"
#include "game/flow/GameManager.h"
#include "game/flow/LOG.h"
#include "game/flow/LOG_VALUES.h"
#include "game/flow/PersistentData.h"
#include "game/flow/UIPopupManager.h"
#include "game/flow/UIUpgradePopup.h"
#include "game/flow/USER_PROPERTY.h"
#include "game/flow/UtilUpgrade.h"

void GameSystem::StartGame()
{
	// Counted before it is read, so playCount includes this game and is 1 for the first one.
	PersistentData::PLAY_COUNT(PersistentData::PLAY_COUNT() + 1);
	const int playCount = PersistentData::PLAY_COUNT();
	USER_PROPERTY::TOTAL_COUNT_PLAY(playCount);
	// In the first session, game one reports step 04, game two step 21 and game three nothing. In
	// later sessions both checks fail.
	if (FTUE::IS_FIRST(LOG_VALUES::_04_First_Game_Started))
		FTUE::REPORT(LOG_VALUES::_04_First_Game_Started);
	else
		FTUE::REPORT_IF_FIRST(LOG_VALUES::_21_Second_Game_Started);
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
		// The hero is looked up when the popup closes, not captured now, so it need not exist yet;
		// without one the modifier is skipped.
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

void GameSystem::CreatePlayerUnit(Engine::Vector3 worldPosition)
{
	GameManager* manager = GameManager::Instance();
	UnitActor* unit = UtilUnit::Spawn("Unit_1", manager ? manager->userLevel : 1, Team::Player1, worldPosition);
	// A unit of another type leaves m_player null, yet it still gets the tag below.
	m_player = dynamic_cast<HeroActor*>(unit);
	if (UnitManager* units = UnitManager::Instance())
		units->SetTagAs("Player", unit);
}

void GameSystem::EndGame()
{
	if (Game* game = Game::Instance())
		game->Release();
	App::Run(Engine::SceneManager::GetActiveScene()->GetName(), [] { Game::Instance()->Init(); });
}
