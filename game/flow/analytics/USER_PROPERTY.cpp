/*
 * Gives each property its fixed name and text form and sends it through LogEventSystem. Nothing is
 * stored here, so a property changes only when a caller reports it again.
 */
#include "game/flow/analytics/USER_PROPERTY.h"

#include "game/flow/analytics/LOG.h"
#include "game/flow/analytics/LogEventSystem.h"

void USER_PROPERTY::PLAYER_PROGRESSION(int CHAPTER_NUMBER, int ROOM_NUMBER)
{
	// Chapter 3 and room 12 give "03-12".
	LogEventSystem::UpdateUserProperty("PLAYER_PROGRESSION",
	                                   LOG::STRING_00(CHAPTER_NUMBER) + "-" + LOG::STRING_00(ROOM_NUMBER));
}

void USER_PROPERTY::PLAYER_PROGRESS_CHAPTER(int CURRENT_CHAPTER_NUMBER)
{
	LogEventSystem::UpdateUserProperty("PLAYER_PROGRESS_CHAPTER", LOG::STRING_00(CURRENT_CHAPTER_NUMBER));
}

// Inside the body the name means the parameter, which hides the method.
void USER_PROPERTY::HIGHEST_INGAME_LEVEL(int HIGHEST_INGAME_LEVEL)
{
	LogEventSystem::UpdateUserProperty("HIGHEST_INGAME_LEVEL", LOG::STRING_00(HIGHEST_INGAME_LEVEL));
}

void USER_PROPERTY::TOTAL_COUNT_PLAY(int COUNT_PLAY)
{
	// The int overload makes the text, so the count is not padded: 7 goes out as "7".
	LogEventSystem::UpdateUserProperty("TOTAL_COUNT_PLAY", COUNT_PLAY);
}

void USER_PROPERTY::TOTAL_COUNT_CLEAR(int COUNT_CLEAR)
{
	LogEventSystem::UpdateUserProperty("TOTAL_COUNT_CLEAR", COUNT_CLEAR);
}

void USER_PROPERTY::TOTAL_COUNT_FAIL(int COUNT_FAIL)
{
	LogEventSystem::UpdateUserProperty("TOTAL_COUNT_FAIL", COUNT_FAIL);
}

void USER_PROPERTY::IS_POSSIBLE_BOT(std::string_view IS_POSSIBLE)
{
	LogEventSystem::UpdateUserProperty("IS_POSSIBLE_BOT", IS_POSSIBLE);
}
