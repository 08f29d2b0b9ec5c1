#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Korvo::Table
{
class BaseTableAbilityData;
}

/// The game's analytics events: one builder per event, the values the builders' callers read, and
/// the number texts they share. A builder never decides whether to send; its caller does.
///
/// A number that analysts also need as a category goes out twice, back to back: NAME as an
/// integer, then NAME + "_STRING" as a text of the same number ("{0:00}" unless the builder says
/// otherwise). Booleans go out as the configured words ("YES", "NO").
class LOG
{
public:
	static constexpr std::string_view NOT_APPLYED = "N/A";
	static constexpr std::string_view BOOSTER_EARNED = "Booster Earned";

	// The values the builders' callers pass, read when called.
	/// The first app session.
	static bool IS_FIRST_SESSION();
	/// The first game on the device.
	static bool IS_FIRST_RUN();
	/// The hero's current level in this run; 0 outside a run.
	static int PLAYER_CURRENT_LEVEL();
	/// The level of the current room's row; 0 outside a run.
	static int CURRENT_ROOM_NUMBER();
	/// The chapter preference "user.chapter".
	static int CURRENT_CHAPTER_NUMBER();
	/// The damage, attack-interval and health upgrade levels, and their sum.
	static int BOOSTER_LEVEL_1();
	static int BOOSTER_LEVEL_2();
	static int BOOSTER_LEVEL_3();
	static int BOOSTER_LEVEL_SUM();
	/// "N/A" before any finished game on the device, else "Booster Earned".
	static std::string IS_BOOSTER_EARNED();

	/// Where the run's hero level and current room level are read: the owners of the run hand
	/// these in when a run is set up. An empty function reads 0.
	static void SetRunValueSources(std::function<int()> playerCurrentLevel, std::function<int()> currentRoomNumber);

	// Number texts.
	static std::string STRING(int i);
	static std::string STRING_00(int i);
	static std::string STRING_0000(int i);
	/// Rounded down to a multiple of 5; 0, 5 or 10 below 15, else "15+".
	static std::string STRING_G05_C15(int i);
	/// "Stat", "Skill" or "UNKNOWN" by the ability row's type.
	static std::string ITEM_CATEGORY(const Korvo::Table::BaseTableAbilityData* ability);

	// The events.
	static void PLAY_STARTED(bool IS_FIRST_RUN, int CURRENT_CHAPTER_NUMBER, int LAST_ROOM_NUMBER);
	static void SECOND_PLAY_STARTED(bool IS_FIRST_SESSION, bool IS_CLEARED, int CURRENT_CHAPTER_NUMBER,
	                                int LAST_ROOM_NUMBER);
	static void FTUE_FUNNEL(std::string_view STEP, float TIME_SINCE_LAST_STEP, float TIME_SINCE_LAUNCH);
	static void PLAY_ENDED(float fb_value, bool IS_CLEARED, bool IS_FIRST_RUN, int PLAYER_CURRENT_LEVEL,
	                       int CURRENT_CHAPTER_NUMBER, int CURRENT_ROOM_NUMBER, int PLAY_TIME_IN_10_SECONDS,
	                       std::string_view RETRY_BOOSTER_TYPE, float TOTAL_DAMAGE_TAKEN, int BOOSTER_LEVEL_SUM);
	static void PLAYER_REROLL(int CURRENT_CHAPTER_NUMBER, int CURRENT_ROOM_NUMBER, int PLAYER_CURRENT_LEVEL,
	                          int COUNT_REROLL_STRING);
	static void PLAYER_LEVELED_UP(int PLAYER_CURRENT_LEVEL, int CURRENT_CHAPTER_NUMBER, int CURRENT_ROOM_NUMBER,
	                              std::string_view ITEM_SELECTED_CATEGOTY, std::string_view ITEM_SELECTED_TYPE,
	                              int ITEM_SELECTED_LEVEL, int ITEM_SELECTED_POSITION, int ITEM_SELECTABLE_COUNT,
	                              std::string_view RETRY_BOOSTER_TYPE, float TIME_SPENT_ITEM_SELECT);
	static void FIRST_USER_INTERACTION(bool IS_FIRST_SESSION);
	static void FIRST_USER_INTERACTION(float fb_value, bool IS_FIRST_SESSION);
	static void ROOM_KILLED_ALL(bool IS_FIRST_SESSION, bool IS_FIRST_RUN, int CURRENT_CHAPTER_NUMBER,
	                            int CURRENT_ROOM_NUMBER, int PLAYER_CURRENT_LEVEL);
	static void ROOM_CLEARED(float fb_value, bool IS_FIRST_SESSION, bool IS_FIRST_RUN, int CURRENT_CHAPTER_NUMBER,
	                         int CURRENT_ROOM_NUMBER, int PLAYER_CURRENT_LEVEL, int PLAY_TIME,
	                         int GATE_TIME_RANGE_STRING, std::string_view RETRY_BOOSTER_TYPE, float TOTAL_DAMAGE_TAKEN,
	                         std::string_view TOTAL_DAMAGE_TAKEN_RATIO_MAX_HP);
	static void PLAYER_ACTIVE_ABILITY_EARNED(std::string_view ITEM_SELECTED_TYPE, int ITEM_SELECTED_LEVEL,
	                                         int ITEM_SELECTED_POSITION, int ITEM_SELECTABLE_COUNT,
	                                         bool IS_FIRST_SESSION, bool IS_FIRST_RUN, int CURRENT_CHAPTER_NUMBER,
	                                         int CURRENT_ROOM_NUMBER, int PLAYER_CURRENT_LEVEL,
	                                         float TIME_SPENT_ITEM_SELECT);
	static void FIRST_PLAY_TIME(float fb_value, int CURRENT_CHAPTER_NUMBER, int CURRENT_ROOM_NUMBER,
	                            int PLAYER_CURRENT_LEVEL, int PLAY_TIME);
	static void DETECT_HUMAN_BEHAVIOR();
	static void PLAYER_BOOSTER_UPGRADED(float fb_value, int BOOSTER_LEVEL_1, int BOOSTER_LEVEL_2, int BOOSTER_LEVEL_3,
	                                    int BOOSTER_LEVEL_SUM, int CURRENT_CHAPTER_NUMBER);
	static void FIRST_SESSION_TIME(int fb_value, int SESSION_TIME);
	static void SECOND_SESSION_START();

private:
	static inline std::function<int()> s_playerCurrentLevel;
	static inline std::function<int()> s_currentRoomNumber;
};
