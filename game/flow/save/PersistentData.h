// game/flow/save: play records, preference values and user data.
#pragma once

/// The play records in the device preferences: counts of games, sessions, wins and fails,
/// highest levels and first-time flags. Nothing is cached: every read and write goes to the
/// store, and every write is saved at once, so a record never goes back to an older value when
/// the process is killed (which would make a device look new to the analytics again).
///
/// Boolean records are stored as 1 or 0 and read true only when the stored integer is 1. A
/// getter and its setter share the record's name.
class PersistentData
{
public:
	/// The first and the second app session.
	static bool FIRST_SESSION();
	static bool SECOND_SESSION();

	/// "session_time": the app's screen time in seconds when the player first touched the game.
	static float FIRST_SESSION_TIME_SECONDS();
	static void FIRST_SESSION_TIME_SECONDS(float seconds);
	/// "play_time".
	static float FIRST_PLAY_TIME_SECONDS();
	static void FIRST_PLAY_TIME_SECONDS(float seconds);

	/// "session_count": app sessions, one per launch and one per long pause.
	static int SESSION_COUNT();
	static void SESSION_COUNT(int count);
	/// "play_count": games started.
	static int PLAY_COUNT();
	static void PLAY_COUNT(int count);
	/// The first and the second game on the device, from its start until the next one starts.
	static bool IS_FIRST_RUN();
	static bool IS_SECOND_RUN();

	/// "win_count" and "fail_count": finished games.
	static int WIN_COUNT();
	static void WIN_COUNT(int count);
	static int FAIL_COUNT();
	static void FAIL_COUNT(int count);
	static bool HAS_FINISHED_EVER();

	/// "highest_room_level_try": the highest room level started; back to 1 after a win.
	static int HIGHEST_ROOM_LEVEL_TRY();
	static void HIGHEST_ROOM_LEVEL_TRY(int level);
	/// "highest_room_level_clear": never lowered.
	static int HIGHEST_ROOM_LEVEL_CLEAR();
	static void HIGHEST_ROOM_LEVEL_CLEAR(int level);
	/// "highest_ingame_level": the highest hero level reached in a run.
	static int HIGHEST_INGAME_LEVEL();
	static void HIGHEST_INGAME_LEVEL(int level);
	/// "last_room_number": the level of the last room of the last finished game; 0 before any.
	static int LAST_ROOM_NUMBER();
	static void LAST_ROOM_NUMBER(int level);
	/// "clear_oneshot": the device's first game was won.
	static bool CLEAR_ONESHOT();
	static void CLEAR_ONESHOT(bool cleared);
	/// "did_first_touch".
	static bool FIRST_TOUCH_DONE();
	static void FIRST_TOUCH_DONE(bool done);
	/// "is_possible_bot": true until the hero has first moved, even before the key exists.
	static bool IS_POSSIBLE_BOT();
	static void IS_POSSIBLE_BOT(bool possible);
	/// "is_possible_bot_init": the possible-bot property has been reported.
	static bool IS_POSSIBLE_BOT_INIT();
	static void IS_POSSIBLE_BOT_INIT(bool done);

	/// Writes "highest_room_level_clear", "last_room_number" and "clear_oneshot" with their
	/// current values, so that the three keys exist.
	static void Initialize();
	/// One more app session.
	static void UpdateSession();

	/// The records of a finished game, in the order the result needs them: the last room, the
	/// highest room cleared (with "clear_oneshot" for a win in the first game and the progression
	/// property when it rose), then the win or fail count with its property; a win also sets the
	/// highest room tried back to 1. Read LOG::IS_BOOSTER_EARNED before, since the counts change.
	static void RecordResult(bool cleared, int roomLevel, int chapter);
};
