#pragma once

#include <string_view>

/// The game's analytics user properties; every value goes out as a text.
class USER_PROPERTY
{
public:
	/// "{0:00}-{1:00}" of the chapter and the room level.
	static void PLAYER_PROGRESSION(int CHAPTER_NUMBER, int ROOM_NUMBER);
	/// "{0:00}" of the chapter.
	static void PLAYER_PROGRESS_CHAPTER(int CURRENT_CHAPTER_NUMBER);
	/// "{0:00}" of the hero level.
	static void HIGHEST_INGAME_LEVEL(int HIGHEST_INGAME_LEVEL);
	// The plain decimal counts.
	static void TOTAL_COUNT_PLAY(int COUNT_PLAY);
	static void TOTAL_COUNT_CLEAR(int COUNT_CLEAR);
	static void TOTAL_COUNT_FAIL(int COUNT_FAIL);
	/// "N/A", or the configured false word once the hero has moved.
	static void IS_POSSIBLE_BOT(std::string_view IS_POSSIBLE);
};
