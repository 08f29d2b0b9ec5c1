/*
 * While the play count is exactly 1, asks the base class each frame whether the screen time has
 * reached another milestone, and logs it with the current chapter, room and level.
 */
#include "game/flow/app/GameSession.h"

#include "game/flow/analytics/LOG.h"
#include "game/flow/app/Game.h"
#include "game/flow/save/PersistentData.h"

void GameSession::Update()
{
	if (PersistentData::PLAY_COUNT() != 1)
		return;
	int milestone = 0;
	if (NextMilestone(Game::ScreentimeSinceGameLoad(), milestone))
		LOG::FIRST_PLAY_TIME(static_cast<float>(milestone), LOG::CURRENT_CHAPTER_NUMBER(), LOG::CURRENT_ROOM_NUMBER(),
		                     LOG::PLAYER_CURRENT_LEVEL(), milestone);
}
