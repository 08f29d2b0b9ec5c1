/*
 * Checks the popup that ends a run: its texts, what it saves, what it reports and what its buttons
 * do. A test starts a game, opens the popup and gives it a win or lose form, which fills the
 * labels. Build then counts the result, pays the gold, moves the chapter on and sends the
 * analytics event, so the form has to come before it. Saved values are read back through the
 * preferences, events through a recorder and the drawn button from a captured frame.
 */
#include <limits>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/platform/Preferences.h"
#include "game/flow/analytics/LOG_VALUES.h"
#include "game/flow/run/GameManager.h"
#include "game/flow/save/PersistentData.h"
#include "game/flow/save/UtilPrefs.h"
#include "game/flow/ui/UIGameResultPopup.h"
#include "game/flow/ui/UIPopupManager.h"

namespace
{
class GameResultTest : public ScreenTest
{
protected:
	// A failed EXPECT does not stop the test, so a null popup is still returned and callers assert
	// on it before use.
	UIGameResultPopup* Open()
	{
		auto* popup = UIPopupManager::Instance()->OpenPopup<UIGameResultPopup>();
		EXPECT_NE(popup, nullptr);
		return popup;
	}
	// A label that is not set yields "(none)", so the comparison fails with a readable text
	// instead of reading through an empty reference.
	static std::string Text(const Engine::Ref<Engine::Text>& text) { return text ? text->GetText() : "(none)"; }
	// Returns the first entry of that name, or null. The pointer leads into the recorder's vector,
	// so it holds only until another entry is added.
	static const Sent* Find(const Recorder& recorder, std::string_view name)
	{
		for (const Sent& sent : recorder.entries)
			if (sent.name == name)
				return &sent;
		return nullptr;
	}
};
} // namespace

TEST_F(GameResultTest, TheRecordsGoldAndChapterOfAWinOrALoss)
{
	struct Case
	{
		bool win;
		int chapter;
		int level;
		int chapterAfter;
	};
	// A win in chapter 1 leads to chapter 2, while a win in chapter 4 stays at 4. A loss leaves
	// the chapter alone in both cases.
	for (const Case c : {Case{false, 1, 3, 1}, Case{true, 1, 30, 2}, Case{true, 4, 30, 4}, Case{false, 4, 12, 4}})
	{
		const std::string label = (c.win ? "win" : "loss") + std::string(" in chapter ") + std::to_string(c.chapter);
		UtilPrefs::SetInt("user.chapter", c.chapter);
		UtilPrefs::SetInt("user.gold", 40);
		PersistentData::HIGHEST_ROOM_LEVEL_TRY(c.level);
		StartGame();
		UIGameResultPopup* popup = Open();
		ASSERT_NE(popup, nullptr);
		if (c.win)
			popup->SetWinParam(17, c.level, "30", 95.0f);
		else
			popup->SetLoseParam(17, c.level, std::to_string(c.level), 95.0f);
		EXPECT_EQ(popup->IS_CLEARED(), c.win) << label;
		EXPECT_EQ(popup->win->IsActiveSelf(), c.win) << label;
		EXPECT_EQ(popup->lose->IsActiveSelf(), !c.win) << label;
		const std::string earned = std::to_string(c.level * 100);
		if (c.win)
		{
			EXPECT_EQ(Text(popup->roomLevelWin), "Chapter " + std::to_string(c.chapter) + " Cleared!") << label;
			EXPECT_EQ(Text(popup->earnedWin), earned) << label;
			EXPECT_EQ(Text(popup->killsWin), "17") << label;
			EXPECT_EQ(Text(popup->levelWin), "30") << label;
		}
		else
		{
			EXPECT_EQ(Text(popup->earnedLose), earned) << label;
			EXPECT_EQ(Text(popup->killsLose), "17") << label;
		}
		// The labels above were filled by the form alone. The saved gold, chapter and counts are
		// checked only after this call, which writes them.
		popup->Build();
		// Each level is worth 100: a loss at level 3 gives 40 + 300 = 340, a win at level 30 gives
		// 40 + 3000 = 3040.
		EXPECT_EQ(UtilPrefs::GetInt("user.gold", 0), 40 + c.level * 100) << label << ": paid on a loss too";
		EXPECT_EQ(UtilPrefs::GetInt("user.chapter", 0), c.chapterAfter) << label;
		EXPECT_EQ(PersistentData::LAST_ROOM_NUMBER(), c.level) << label;
		// A win puts the highest room tried back to 1 for the next chapter; a loss keeps the value
		// stored before the game began.
		EXPECT_EQ(PersistentData::HIGHEST_ROOM_LEVEL_TRY(), c.win ? 1 : c.level) << label;
		// Popup and game are cleared away before the next case starts its own game. The
		// preferences stay, which is why the win and fail counts add up over the four cases.
		UIPopupManager::Instance()->ClearPopup();
		Game::Instance()->Release();
	}
	EXPECT_EQ(PersistentData::WIN_COUNT(), 2);
	EXPECT_EQ(PersistentData::FAIL_COUNT(), 2);
}

TEST_F(GameResultTest, BuildCountsAndPaysOnceAndOnlyForAForm)
{
	StartGame();
	UIGameResultPopup* popup = Open();
	ASSERT_NE(popup, nullptr);
	Engine::LogCapture log;
	// Without a form there is no result to save, so the call logs a message and both counts stay
	// at 0.
	popup->Build();
	EXPECT_TRUE(log.Contains("Build needs the win or lose form"));
	EXPECT_EQ(PersistentData::FAIL_COUNT() + PersistentData::WIN_COUNT(), 0);

	popup->SetLoseParam(3, 5, "5", 10.0f);
	popup->Build();
	// The second call must change nothing: level 5 pays 5 * 100 = 500 once, not 1000.
	popup->Build();
	EXPECT_TRUE(log.Contains("Build ran already"));
	EXPECT_EQ(PersistentData::FAIL_COUNT(), 1);
	EXPECT_EQ(UtilPrefs::GetInt("user.gold", 0), 500);
}

TEST_F(GameResultTest, TheWinItsGoldAndTheNextChapterAreOneWriteAndGoldStopsAtItsLargest)
{
	// Only 1000 below the largest int, so the 3000 for level 30 would overflow if it were simply
	// added.
	UtilPrefs::SetInt("user.gold", std::numeric_limits<int>::max() - 1000);
	StartGame();
	UIGameResultPopup* popup = Open();
	ASSERT_NE(popup, nullptr);
	int writes = 0;
	// The hook counts writes to the preferences in a local variable, and it is taken off again
	// straight after Build, before that variable goes out of scope.
	Engine::Preferences::SetWriteHook([&writes] { ++writes; });
	popup->SetWinParam(40, 30, "30", 300.0f)->Build();
	Engine::Preferences::SetWriteHook(nullptr);
	EXPECT_EQ(writes, 1) << "a kill keeps all of the result or none of it";
	EXPECT_EQ(UtilPrefs::GetInt("user.gold", 0), std::numeric_limits<int>::max()) << "3000 more, held at the top";
	EXPECT_EQ(PersistentData::WIN_COUNT(), 1);
	EXPECT_EQ(UtilPrefs::GetInt("user.chapter", 0), 2);
}

TEST_F(GameResultTest, OpeningReportsTheFunnelStepAndBuildSendsPlayEnded)
{
	PersistentData::SESSION_COUNT(1);
	// The recorder joins before the popup opens, because the funnel step is sent on opening and
	// would otherwise be missed.
	Recorder& recorder = Record();
	StartGame();
	GameManager::Instance()->totalTakenDamage = 42;
	UIGameResultPopup* popup = Open();
	ASSERT_NE(popup, nullptr);
	EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
	// Other funnel steps may be recorded too, so every entry is looked at. The name is tested
	// first, which keeps front() away from events that have no parameters.
	bool reported = false;
	for (const Sent& sent : recorder.entries)
		reported |=
		    sent.name == "FTUE_FUNNEL" &&
		    sent.params.front() == (Engine::AnalyticsParameter{"STEP", std::string(LOG_VALUES::_20_First_Game_Ended)});
	EXPECT_TRUE(reported) << "on opening, whatever the form";

	popup->SetLoseParam(9, 3, "3", 137.9f)->Build();
	const Sent* ended = Find(recorder, "PLAY_ENDED");
	ASSERT_NE(ended, nullptr);
	std::vector<std::string> names;
	for (const auto& parameter : ended->params)
		names.push_back(parameter.name);
	// The order matters as well as the names, since the checks below pick parameters by index.
	EXPECT_EQ(names, (std::vector<std::string>{
	                     "value", "IS_CLEARED", "IS_FIRST_RUN", "PLAYER_CURRENT_LEVEL", "PLAYER_CURRENT_LEVEL_STRING",
	                     "CURRENT_CHAPTER_NUMBER", "CURRENT_CHAPTER_NUMBER_STRING", "CURRENT_ROOM_NUMBER",
	                     "CURRENT_ROOM_NUMBER_STRING", "PLAY_TIME_IN_10_SECONDS", "PLAY_TIME_IN_10_SECONDS_STRING",
	                     "RETRY_BOOSTER_TYPE", "TOTAL_DAMAGE_TAKEN", "BOOSTER_LEVEL_SUM", "BOOSTER_LEVEL_SUM_STRING"}));
	// "NO" is the word for false that Record() gave to the log system.
	EXPECT_EQ(ended->params[1].value, Engine::AnalyticsValue(std::string("NO")));
	EXPECT_EQ(ended->params[7].value, Engine::AnalyticsValue(int64_t{3}));
	EXPECT_EQ(ended->params[9].value, Engine::AnalyticsValue(int64_t{130})) << "137.9 s in tens of seconds";
	EXPECT_EQ(ended->params[11].value, Engine::AnalyticsValue(std::string("N/A"))) << "taken before the count rose";
	EXPECT_EQ(ended->params[12].value, Engine::AnalyticsValue(42.0));
	// A name that was never sent gives the size of the list, so a missing TOTAL_COUNT_FAIL fails
	// the comparison below.
	const auto position = [&](std::string_view name)
	{
		for (size_t i = 0; i < recorder.entries.size(); ++i)
			if (recorder.entries[i].name == name)
				return i;
		return recorder.entries.size();
	};
	EXPECT_LT(position("TOTAL_COUNT_FAIL"), position("PLAY_ENDED"));
}

TEST_F(GameResultTest, ConfirmAndRetryCloseThePopupThenRunTheirCallbackOnce)
{
	StartGame();
	for (const bool win : {true, false})
	{
		int calls = 0;
		// A Ref rather than a raw pointer, because it turns false once the popup is destroyed, and
		// that is checked after the click.
		Engine::Ref<UIGameResultPopup> popup = Open();
		ASSERT_TRUE(popup);
		if (win)
			popup->SetWinParam(120, 30, "30", 600.0f)->SetOnConfirm([&] { ++calls; })->Build();
		else
			popup->SetLoseParam(8, 4, "4", 50.0f)->SetOnRetry([&] { ++calls; })->Build();
		popup->Focus();
		Frames(2);
		const auto frame = Screen(win ? "result-win" : "result-lose");
		ASSERT_TRUE(frame);
		Engine::Button* button = win ? popup->confirmButton.Get() : popup->retryButton.Get();
		const Engine::Vector2 at = Centre(button);
		// The button's position counts y from the bottom and the frame's pixels from the top,
		// hence 960 minus y.
		const Engine::Color32 face = frame->GetPixel(static_cast<int>(at.x) - 100, 960 - static_cast<int>(at.y));
		EXPECT_GT(face.r, 150) << "the button is drawn where it is clicked";
		Click(button);
		EXPECT_FALSE(popup) << "closed and gone";
		EXPECT_EQ(calls, 1);
		EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
	}
}
