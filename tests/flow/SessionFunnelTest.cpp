/*
 * Checks the analytics funnel, the session counting and the milestone clocks by setting the stored
 * counts, moving the time forward and reading what a recorder caught. Persistent counts decide
 * what may be sent: funnel steps and session milestones belong to session 1, play milestones to
 * play 1. A test therefore sets or updates those counts first, starts the clock it needs, adds the
 * component and then runs frames. Time is advanced with AddBackgroundTime, so minutes and hours
 * pass without waiting. Static clocks and the clock offset are shared state, and a test starts or
 * resets those it relies on.
 */
#include "FlowFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/flow/analytics/Analytics/Counter.h"
#include "game/flow/analytics/AnalyticsManager.h"
#include "game/flow/analytics/FTUE.h"
#include "game/flow/analytics/LOG_VALUES.h"
#include "game/flow/analytics/VolatileData.h"
#include "game/flow/app/App.h"
#include "game/flow/app/AppSession.h"
#include "game/flow/app/Game.h"
#include "game/flow/app/GameSession.h"
#include "game/flow/save/PersistentData.h"
#include "game/flow/save/UtilPrefs.h"

using Engine::AnalyticsValue;

namespace
{
class SessionFunnelTest : public FlowTest
{
protected:
	/// The funnel steps reported, in order.
	static std::vector<std::string> Steps(const Recorder& recorder)
	{
		// The step name is the first parameter of the event, so the entry order of the recorder is
		// kept while other events are dropped.
		std::vector<std::string> steps;
		for (const Sent& sent : recorder.entries)
			if (sent.name == "FTUE_FUNNEL")
				steps.push_back(std::get<std::string>(sent.params[0].value));
		return steps;
	}
	/// The milestones of an event, in order.
	static std::vector<int64_t> Milestones(const Recorder& recorder, std::string_view event)
	{
		// The first parameter may hold different types: a double 10.0 and an integer 10 both come
		// out as 10, which lets session and play milestones share this helper.
		std::vector<int64_t> milestones;
		for (const Sent& sent : recorder.entries)
			if (sent.name == event)
				milestones.push_back(std::visit(
				    [](const auto& value) -> int64_t
				    {
					    // The branch must be chosen at compile time, because a string has no cast
					    // to int64_t. A string gives -1, which is no valid milestone, so it shows
					    // up in the comparison.
					    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
						    return -1;
					    else
						    return static_cast<int64_t>(value);
				    },
				    sent.params[0].value));
		return milestones;
	}
};
} // namespace

TEST_F(SessionFunnelTest, EachStepIsReportedOnceAndOnlyInTheFirstSession)
{
	Recorder& recorder = Record();
	// Starts the funnel clock that the reported times are measured from.
	VolatileData::Initialize();
	FTUE::REPORT_IF_FIRST(LOG_VALUES::_01_Player_Launched_Game);
	EXPECT_TRUE(Steps(recorder).empty()) << "session 0: the title has not counted the session yet";

	// Raises the session count from 0 to 1, which opens the funnel.
	PersistentData::UpdateSession();
	// The first game of the first session, then the second, as the game start decides.
	for (int game = 0; game < 2; ++game)
		if (FTUE::IS_FIRST(LOG_VALUES::_04_First_Game_Started))
			FTUE::REPORT(LOG_VALUES::_04_First_Game_Started);
		else
			FTUE::REPORT_IF_FIRST(LOG_VALUES::_21_Second_Game_Started);
	// The same step is offered twice, yet the expected list holds it once: the first report marks
	// the step's preference and the second finds the mark.
	for (int room = 0; room < 2; ++room)
		FTUE::REPORT_IF_FIRST(LOG_VALUES::_10_A_Room_Cleared_B_(1, 1));
	// The first argument gives the number after "10." and the second the room, both padded to two
	// digits: (2, 2) becomes "10.02 Room Cleared 02".
	FTUE::REPORT_IF_FIRST(LOG_VALUES::_10_A_Room_Cleared_B_(2, 2));
	EXPECT_EQ(Steps(recorder), (std::vector<std::string>{"04. First Game Started", "21. Second Game Started",
	                                                     "10.01 Room Cleared 01", "10.02 Room Cleared 02"}));
	// The default is true, so a false can only come from a stored value. For the level-up step
	// below, the true is the default coming back.
	EXPECT_FALSE(UtilPrefs::GetBool("10.01 Room Cleared 01", true)) << "the step's own preference records it";
	EXPECT_TRUE(UtilPrefs::GetBool(LOG_VALUES::_06_First_Level_Up, true));

	// The next launch: the first session is over, whatever steps were left.
	recorder.entries.clear();
	// The count goes to 2. From here even REPORT, which skips the check of the step's flag, must
	// send nothing.
	PersistentData::UpdateSession();
	FTUE::REPORT_IF_FIRST(LOG_VALUES::_06_First_Level_Up);
	FTUE::REPORT(LOG_VALUES::_07_First_Skill_Selected);
	if (FTUE::IS_FIRST(LOG_VALUES::_04_First_Game_Started))
		FTUE::REPORT(LOG_VALUES::_04_First_Game_Started);
	else
		FTUE::REPORT_IF_FIRST(LOG_VALUES::_21_Second_Game_Started);
	EXPECT_TRUE(recorder.entries.empty());
	EXPECT_TRUE(UtilPrefs::GetBool(LOG_VALUES::_06_First_Level_Up, true)) << "never reported, never marked";
}

TEST_F(SessionFunnelTest, StepsMeasureRealTimeSinceTheFunnelClockAndSinceTheLastStep)
{
	// Without this the count would be 0 and none of the steps below would be sent.
	PersistentData::UpdateSession();
	Recorder& recorder = Record();
	Engine::Time::AddBackgroundTime(100.0); // before the title: not part of the funnel
	VolatileData::Initialize();
	Engine::Time::AddBackgroundTime(5.0);
	FTUE::REPORT_IF_FIRST(LOG_VALUES::_01_Player_Launched_Game);
	Engine::Time::AddBackgroundTime(2.0);
	// Two reports at the same moment: the second still arrives and measures 0 s since the one
	// before it.
	FTUE::REPORT(LOG_VALUES::_05_First_Enemy_Killed);
	FTUE::REPORT(LOG_VALUES::_05_First_Enemy_Killed);
	ASSERT_EQ(recorder.entries.size(), 3u) << "REPORT itself does not look at the step's flag";
	// Parameter 1 is the time since the previous step, parameter 2 the time since the funnel clock
	// started.
	const auto times = [&](size_t i)
	{
		return std::pair(std::get<double>(recorder.entries[i].params[1].value),
		                 std::get<double>(recorder.entries[i].params[2].value));
	};
	// With no step before it, the first one measures both times from the clock's start: 5 and 5.
	// The next comes 2 s later, at 2 and 7.
	EXPECT_EQ(times(0), std::pair(5.0, 5.0));
	EXPECT_EQ(times(1), std::pair(2.0, 7.0));
	EXPECT_EQ(times(2), std::pair(0.0, 7.0));
}

TEST_F(SessionFunnelTest, AResumeMoreThan300SecondsAfterThePauseIsANewSession)
{
	PersistentData::SESSION_COUNT(1);
	// Creates the manager before the first pause, so that it is there to hear the notices.
	AnalyticsManager::Instance();
	Engine::LogCapture log;
	auto& application = Engine::Application::Instance();
	const auto pauseFor = [&](double seconds)
	{
		application.SetPaused(true);
		Engine::Time::AddBackgroundTime(seconds);
		application.SetPaused(false);
	};
	// The limit itself does not count as exceeded; a tenth of a second more in the next pause
	// does.
	pauseFor(300.0);
	EXPECT_EQ(PersistentData::SESSION_COUNT(), 1) << "exactly 300 s is the same session";
	pauseFor(300.1);
	EXPECT_EQ(PersistentData::SESSION_COUNT(), 2);
	EXPECT_TRUE(log.Contains("<b><color=#FC6203>[Log]</color></b> <b>ChangeSession :</b> 2"));
	pauseFor(1000.0);
	EXPECT_EQ(PersistentData::SESSION_COUNT(), 3) << "one more per long pause";

	// Notices that repeat the last state are ignored.
	AnalyticsManager* manager = AnalyticsManager::Instance();
	// Calls the manager directly, so that the same notice can be given twice in a row.
	manager->OnApplicationPause(false);
	EXPECT_EQ(PersistentData::SESSION_COUNT(), 3) << "a resume with no pause before it";
	manager->OnApplicationPause(true);
	Engine::Time::AddBackgroundTime(200.0);
	// 200 s before and 200 s after this notice make 400 s, over the limit. If the notice restarted
	// the pause, only 200 s would count and the session would stay 3.
	manager->OnApplicationPause(true);
	Engine::Time::AddBackgroundTime(200.0);
	manager->OnApplicationPause(false);
	EXPECT_EQ(PersistentData::SESSION_COUNT(), 4) << "the second pause notice did not restart the pause";
}

TEST_F(SessionFunnelTest, TheLongPauseEndsTheFirstSessionForTheFunnelAndTheSessionClock)
{
	PersistentData::SESSION_COUNT(1);
	App::s_time.Start();
	Engine::GameObject::Create("App")->AddComponent<AppSession>();
	AnalyticsManager::Instance();
	Recorder& recorder = Record();
	// The clock has just started, so the one milestone already reached is 0.
	Frames(1);
	EXPECT_EQ(Milestones(recorder, "FIRST_SESSION_TIME"), std::vector<int64_t>{0});

	// The manager hears this pause of 400 s and raises the count to 2 on the resume. Both the
	// funnel and the session component read that count, so neither sends more.
	Engine::Application::Instance().SetPaused(true);
	Engine::Time::AddBackgroundTime(400.0);
	Engine::Application::Instance().SetPaused(false);
	FTUE::REPORT_IF_FIRST(LOG_VALUES::_06_First_Level_Up);
	Frames(5);
	EXPECT_EQ(recorder.Count("FTUE_FUNNEL"), 0);
	EXPECT_EQ(recorder.Count("FIRST_SESSION_TIME"), 1) << "the component stays but does nothing";
}

TEST_F(SessionFunnelTest, ClocksStopTheirScreenTimeWhilePausedButNotTheirRealTime)
{
	// Screen time leaves out the paused stretch and real time keeps it: 10 s running and 20 s
	// paused give 10 and 30.
	Analytics::Time clock;
	EXPECT_EQ(clock.Screentime(), 0.0f) << "stopped at 0 until started";
	clock.Start();
	Engine::Time::AddBackgroundTime(10.0);
	clock.Pause(true);
	Engine::Time::AddBackgroundTime(20.0);
	EXPECT_FLOAT_EQ(clock.Screentime(), 10.0f);
	EXPECT_FLOAT_EQ(clock.Realtime(), 30.0f);
	clock.Pause(false);
	Engine::Time::AddBackgroundTime(1.0);
	EXPECT_FLOAT_EQ(clock.Screentime(), 11.0f);
	// The offset is static and is added to both readings: 11 becomes 111 and 31 becomes 131. It
	// has to go back to 0 below, or clocks in later tests would read 100 s too much.
	Analytics::Time::SetOffset(100.0f);
	EXPECT_FLOAT_EQ(clock.Screentime(), 111.0f) << "the offset moves every clock";
	EXPECT_FLOAT_EQ(clock.Realtime(), 131.0f);
	Analytics::Time::SetOffset(0.0f);
	// Starting again drops the whole past of the clock, the paused part included.
	clock.Start();
	EXPECT_FLOAT_EQ(clock.Realtime(), 0.0f);

	// The application clock hears the application's pause.
	App::s_time.Start();
	// The App component passes the pause on to the static clock.
	Engine::GameObject::Create("App")->AddComponent<App>();
	Engine::Application::Instance().SetPaused(true);
	Engine::Time::AddBackgroundTime(50.0);
	Engine::Application::Instance().SetPaused(false);
	EXPECT_LT(App::ScreentimeSinceAppStartup(), 1.0f);
	EXPECT_GE(App::RealtimeSinceAppStartup(), 50.0f);
}

TEST_F(SessionFunnelTest, CountersGiveTheirMilestonesSmallestFirstOnce)
{
	// The arguments are the step, the first value and an end that is left out: 0 to 590 in tens
	// makes 60 values, and 600 to 3600 in sixties makes 51.
	Analytics::Counter first(10, 0, 600);
	Analytics::Counter second(60, 600, 3660);
	EXPECT_EQ(first.Counts().size(), 60u);
	EXPECT_EQ(second.Counts().size(), 51u);
	// The values are stored largest first, so the next milestone due sits at the back.
	EXPECT_EQ(first.Counts().front(), 590);
	EXPECT_EQ(second.Counts().back(), 600);
	EXPECT_EQ(second.Counts().front(), 3600);
	int count = -1;
	// The output is written even when nothing is due: it goes from -1 to 0.
	EXPECT_FALSE(second.Count(599, count));
	EXPECT_EQ(count, 0);
	// A successful Count takes its milestone off the list. That is why the same 25 s gives 0 first
	// and 10 next.
	EXPECT_TRUE(first.Count(25, count));
	EXPECT_EQ(count, 0);
	EXPECT_TRUE(first.Count(25, count));
	EXPECT_EQ(count, 10);
	// Takes off the next milestone, 20, without reporting it.
	first.Remove();
	EXPECT_FALSE(first.Count(25, count)) << "20 was removed; 30 is not reached";
	// Equal start and end give no milestones, so no time, however long, makes one due.
	Analytics::Counter empty(10, 5, 5);
	EXPECT_FALSE(empty.Count(100, count));
}

TEST_F(SessionFunnelTest, TheFirstSessionReportsItsMilestonesOnePerFrame)
{
	PersistentData::SESSION_COUNT(1);
	Recorder& recorder = Record();
	App::s_time.Start();
	Engine::Time::AddBackgroundTime(25.0);
	Engine::GameObject::Create("App")->AddComponent<AppSession>();
	// At 25 s three milestones are due, and one goes out per frame: 0, 10, 20. The fourth frame
	// finds nothing, as 30 is not reached.
	Frames(4);
	EXPECT_EQ(Milestones(recorder, "FIRST_SESSION_TIME"), (std::vector<int64_t>{0, 10, 20}));
	// The milestone is sent as a number twice and once as text padded to four digits.
	EXPECT_EQ(recorder.entries[1].params,
	          (std::vector<Engine::AnalyticsParameter>{{"value", AnalyticsValue(int64_t{10})},
	                                                   {"SESSION_TIME", AnalyticsValue(int64_t{10})},
	                                                   {"SESSION_TIME_STRING", AnalyticsValue(std::string("0010"))}}));

	// The clock now stands past 4000 s, so every milestone left is due: 57 tens and 51 minutes.
	// These need 108 frames, and 200 leave room to show that nothing follows.
	Engine::Time::AddBackgroundTime(4000.0);
	Frames(200);
	const auto milestones = Milestones(recorder, "FIRST_SESSION_TIME");
	ASSERT_EQ(milestones.size(), 111u) << "60 of ten seconds, then 51 of a minute, and none after the hour";
	EXPECT_EQ(milestones[59], 590);
	EXPECT_EQ(milestones[60], 600) << "the minutes start once every ten seconds were given";
	EXPECT_EQ(milestones[61], 660);
	EXPECT_EQ(milestones.back(), 3600);
}

TEST_F(SessionFunnelTest, ALaterSessionReportsNoMilestones)
{
	// The clock below reads 0, at which a first session would report its 0 milestone, so an empty
	// recorder shows that the count alone holds it back.
	PersistentData::SESSION_COUNT(2);
	Recorder& recorder = Record();
	App::s_time.Start();
	Engine::GameObject::Create("App")->AddComponent<AppSession>();
	Frames(3);
	EXPECT_TRUE(recorder.entries.empty());
}

TEST_F(SessionFunnelTest, TheFirstGameReportsItsPlayTimeWithWhereThePlayerIs)
{
	PersistentData::PLAY_COUNT(1);
	UtilPrefs::SetInt("user.chapter", 2);
	// The chapter, 2, and the two sources, 5 and 3, are all different, so a value sent in the
	// wrong parameter fails the checks below.
	LOG::SetRunValueSources([] { return 5; }, [] { return 3; });
	Recorder& recorder = Record();
	Game::s_time.Start();
	Engine::Time::AddBackgroundTime(12.0);
	Engine::GameObject::Create("Game")->AddComponent<GameSession>();
	Frames(3);
	EXPECT_EQ(Milestones(recorder, "FIRST_PLAY_TIME"), (std::vector<int64_t>{0, 10}));
	EXPECT_EQ(std::get<double>(recorder.entries[1].params[0].value), 10.0) << "a double, unlike the session's";
	EXPECT_EQ(recorder.entries[1].params[1].value, AnalyticsValue(int64_t{2}));
	EXPECT_EQ(recorder.entries[1].params[3].value, AnalyticsValue(int64_t{3}));
	EXPECT_EQ(recorder.entries[1].params[5].value, AnalyticsValue(int64_t{5}));

	// At 32 s the milestones 20 and 30 would be due, but the component stops once the play count
	// is no longer 1.
	PersistentData::PLAY_COUNT(2);
	Engine::Time::AddBackgroundTime(20.0);
	Frames(3);
	EXPECT_EQ(recorder.Count("FIRST_PLAY_TIME"), 2) << "a second game was started: the first one's clock is done";
}

TEST_F(SessionFunnelTest, TheFirstTouchStoresAndSendsTheTimeItTookInTheFirstSession)
{
	PersistentData::SESSION_COUNT(1);
	Recorder& recorder = Record();
	App::s_time.Start();
	Engine::Time::AddBackgroundTime(12.5);
	// Called twice to show that the stored mark keeps the second touch from sending.
	AnalyticsManager::ReportFirstUserInteraction();
	AnalyticsManager::ReportFirstUserInteraction();
	ASSERT_EQ(recorder.entries.size(), 1u) << "once per installation";
	EXPECT_EQ(recorder.entries[0].params,
	          (std::vector<Engine::AnalyticsParameter>{{"value", AnalyticsValue(12.5)},
	                                                   {"IS_FIRST_SESSION", AnalyticsValue(std::string("YES"))}}));
	EXPECT_TRUE(PersistentData::FIRST_TOUCH_DONE());
	// The time is also kept as a preference, read here with a default of 0 that cannot pass for
	// 12.5.
	EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("session_time", 0.0f), 12.5f);
}

TEST_F(SessionFunnelTest, AFirstTouchInALaterSessionSendsNoTime)
{
	PersistentData::SESSION_COUNT(2);
	Recorder& recorder = Record();
	App::s_time.Start();
	Engine::Time::AddBackgroundTime(3.0);
	AnalyticsManager::ReportFirstUserInteraction();
	ASSERT_EQ(recorder.entries.size(), 1u);
	// Outside the first session the "value" parameter is left out altogether, not sent as 0, and
	// no time is stored.
	EXPECT_EQ(recorder.entries[0].params,
	          (std::vector<Engine::AnalyticsParameter>{{"IS_FIRST_SESSION", AnalyticsValue(std::string("NO"))}}));
	EXPECT_FALSE(Engine::Preferences::HasKey("session_time"));
}
