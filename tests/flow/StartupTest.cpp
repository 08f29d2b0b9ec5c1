/*
 * Boots the game from its first scene through the title into the game scene and checks what a
 * launch counts, reports and starts. Progress is followed through the log: a captured line tells
 * when the game scene is set up. Reports are read either from a recorder or from the analytics
 * file, which outlives a launch. Several launches are played in one test by starting and ending a
 * process over the same preferences file. Other tests replace the service probe to see the title
 * go on without an answer.
 */
#include <chrono>
#include <future>

#include "FlowFixture.h"
#include "Korvo/DB/Table.h"
#include "Korvo/Services/FirebaseManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "game/combat/common/Team.h"
#include "game/flow/analytics/AnalyticsManager.h"
#include "game/flow/app/App.h"
#include "game/flow/app/AppSession.h"
#include "game/flow/app/Game.h"
#include "game/flow/app/GameScenes.h"
#include "game/flow/app/GameSession.h"
#include "game/flow/app/World.h"
#include "game/flow/save/PersistentData.h"
#include "game/flow/save/UtilPrefs.h"

namespace
{
class StartupTest : public FlowTest
{
protected:
	// The scenes are registered after the base set-up, and must be before any test loads the first
	// one by name.
	void SetUp() override
	{
		FlowTest::SetUp();
		GameScenes::Register();
	}

	/// Boots the game and runs frames until the game scene is set up (at most `frameLimit`).
	static bool RunIntoGame(int frameLimit = 600)
	{
		// Opened before the first load, so that no scene line can be missed, and closed on return,
		// so a later capture starts empty.
		Engine::LogCapture log;
		if (!Engine::SceneManager::LoadSceneNow(GameScenes::kFirstScene))
			return false;
		// Stops at the first frame that shows the line. A false means the scene would not load or
		// the limit ran out.
		for (int frame = 0; frame < frameLimit; ++frame)
		{
			Frames(1);
			if (log.Contains(kGameSetUp))
				return true;
		}
		return false;
	}

	// The end of the log line for the "Game" scene; the colour tag in front of it is left out.
	static constexpr const char* kGameSetUp = "[Scene]</color></b> Game";

	/// One launch of the game on this test's device, as a process of its own: preferences opened,
	/// the boot scene into the game scene, then the end of the process.
	void Launch()
	{
		// A test process starts with nothing open, so preferences and scenes have to be set up
		// again for each launch.
		StartProcess();
		// The same file for every launch is what carries the counts over. A failing ASSERT leaves
		// this helper, not the calling test.
		ASSERT_TRUE(Engine::Preferences::Open(folder / "preferences.db"));
		GameScenes::Register();
		EXPECT_TRUE(RunIntoGame());
		// The process ends while the preferences are still open; closing them afterwards lets the
		// next launch open the file anew.
		EndProcess();
		Engine::Preferences::Close();
	}

	/// The names in the analytics file from record `from` on.
	std::vector<std::string> FileNames(size_t from = 0) const
	{
		// FIRST_SESSION_TIME is left out because the number of those records depends on how long
		// the launch runs.
		std::vector<std::string> names;
		const auto records = AnalyticsFile();
		for (size_t i = from; i < records.size(); ++i)
			if (records[i]["name"] != "FIRST_SESSION_TIME")
				names.push_back(records[i]["name"]);
		return names;
	}
};
} // namespace

TEST_F(StartupTest, BootGoesThroughTitleIntoGameWithTheTablesLoaded)
{
	Engine::LogCapture log;
	ASSERT_TRUE(Engine::SceneManager::LoadSceneNow(GameScenes::kFirstScene));
	EXPECT_TRUE(log.Contains("<b><color=#00FFFF>[AppRuntime]</color></b> Initialize"));
	// Checked before any frame runs: loading the first scene is enough to have the tables.
	EXPECT_NE(Korvo::Table::Table::Room::GetData(1, 1), nullptr);
	Frames(30);
	EXPECT_EQ(Engine::SceneManager::GetActiveScene()->GetName(), "Game");
	EXPECT_TRUE(Game::IsValid());
	EXPECT_TRUE(App::IsValid()) << "App survives the scene loads";
	EXPECT_TRUE(AnalyticsManager::IsValid());
	EXPECT_TRUE(Korvo::FirebaseManager::Instance()->IsInitialized());
	const std::string text = log.Text();
	// A missing title line gives npos, the largest position, so the comparison fails for that as
	// well.
	EXPECT_LT(text.find("<b><color=#808080>[Scene]</color></b> Title"),
	          text.find("<b><color=#808080>[Scene]</color></b> Game"));
	EXPECT_EQ(log.Count("Not Find"), 0);
	EXPECT_FALSE(log.Contains("analytics service")) << text;
}

TEST_F(StartupTest, TheFirstLaunchReportsTheInstallationAndTheLaunchInOrder)
{
	// Attached before the boot, so it hears the launch from its first report.
	Recorder& recorder = Record();
	ASSERT_TRUE(RunIntoGame());
	EXPECT_EQ(PersistentData::SESSION_COUNT(), 1);
	EXPECT_TRUE(PersistentData::IS_POSSIBLE_BOT_INIT());
	EXPECT_TRUE(Engine::Preferences::HasKey("highest_room_level_clear"));
	EXPECT_TRUE(Engine::Preferences::HasKey("last_room_number"));
	EXPECT_TRUE(Engine::Preferences::HasKey("clear_oneshot"));
	EXPECT_NE(App::Instance()->GetGameObject()->GetComponent<AppSession>(), nullptr)
	    << "the first session measures itself";
	EXPECT_NE(Game::Instance()->GetGameObject()->GetComponent<GameSession>(), nullptr)
	    << "the game start counted the first play";

	// The title's own module and the recorder both heard the launch; the recorder came first.
	ASSERT_GE(recorder.entries.size(), 3u);
	EXPECT_EQ(recorder.entries[0].name, "IS_POSSIBLE_BOT");
	// On a new installation nothing is known about the player yet, so the value is neither YES nor
	// NO.
	EXPECT_EQ(recorder.entries[0].params[0].value, Engine::AnalyticsValue(std::string("N/A")));
	EXPECT_EQ(recorder.entries[1].name, "FTUE_FUNNEL");
	EXPECT_EQ(recorder.entries[1].params[0].value, Engine::AnalyticsValue(std::string("01. Player Launched Game")));
	EXPECT_EQ(recorder.entries[2].name, "FIRST_SESSION_TIME");
	EXPECT_EQ(recorder.Count("SECOND_SESSION_START"), 0);
	// The first funnel record is the launch. The second comes from the game start, after the play
	// has been counted.
	EXPECT_EQ(FileNames(),
	          (std::vector<std::string>{"IS_POSSIBLE_BOT", "FTUE_FUNNEL", "TOTAL_COUNT_PLAY", "FTUE_FUNNEL",
	                                    "PLAYER_PROGRESSION", "PLAYER_PROGRESS_CHAPTER", "PLAY_STARTED"}));
	EXPECT_EQ(PersistentData::PLAY_COUNT(), 1);
}

TEST_F(StartupTest, TwoLaunchesOnOneDataFolderShowTheSecondSession)
{
	Launch();
	// The raw size, session times included, since it is used below as an index into the unfiltered
	// records.
	const size_t firstLaunch = AnalyticsFile().size();
	Launch();
	// The second game of the device: its funnel step belongs to first sessions only.
	EXPECT_EQ(FileNames(),
	          (std::vector<std::string>{"IS_POSSIBLE_BOT", "FTUE_FUNNEL", "TOTAL_COUNT_PLAY", "FTUE_FUNNEL",
	                                    "PLAYER_PROGRESSION", "PLAYER_PROGRESS_CHAPTER", "PLAY_STARTED",
	                                    "SECOND_SESSION_START", "TOTAL_COUNT_PLAY", "PLAYER_PROGRESSION",
	                                    "PLAYER_PROGRESS_CHAPTER", "PLAY_STARTED", "SECOND_PLAY_STARTED"}));
	const auto records = AnalyticsFile();
	for (size_t i = firstLaunch; i < records.size(); ++i)
		EXPECT_NE(records[i]["name"], "FIRST_SESSION_TIME") << "the second session does not measure itself";
	Launch();
	const auto third = AnalyticsFile();
	// Past the second launch its two markers fall away as well, leaving the four records of a game
	// start.
	ASSERT_EQ(third.size(), records.size() + 4) << "a third session reports only its game start";
	EXPECT_EQ(third[records.size()]["name"], "TOTAL_COUNT_PLAY");
	EXPECT_EQ(third[records.size() + 3]["name"], "PLAY_STARTED");

	// Launch closed the preferences, so they are opened again to read what the three launches
	// left.
	ASSERT_TRUE(Engine::Preferences::Open(folder / "preferences.db"));
	EXPECT_EQ(PersistentData::SESSION_COUNT(), 3);
	// The default is true, so the false proves that the mark of the first launch was stored on
	// disk.
	EXPECT_FALSE(UtilPrefs::GetBool("01. Player Launched Game", true));
}

TEST_F(StartupTest, EachLaunchOfALaterSessionGetsNoSessionClock)
{
	// A stored count of 1 makes this launch the second session without playing a first one.
	PersistentData::SESSION_COUNT(1);
	// Marks the bot property as already set up, which keeps IS_POSSIBLE_BOT out of the expected
	// names.
	PersistentData::IS_POSSIBLE_BOT_INIT(true);
	Recorder& recorder = Record();
	ASSERT_TRUE(RunIntoGame());
	EXPECT_EQ(PersistentData::SESSION_COUNT(), 2);
	// The play count was not preset, so this is play 1 of session 2: SECOND_SESSION_START is sent,
	// SECOND_PLAY_STARTED is not.
	EXPECT_EQ(recorder.Names(),
	          (std::vector<std::string>{"SECOND_SESSION_START", "TOTAL_COUNT_PLAY", "PLAYER_PROGRESSION",
	                                    "PLAYER_PROGRESS_CHAPTER", "PLAY_STARTED"}));
	EXPECT_EQ(App::Instance()->GetGameObject()->GetComponent<AppSession>(), nullptr);
}

TEST_F(StartupTest, TheFirstGameGetsItsPlayClockAndAReloadStartsTheGameClockAgain)
{
	ASSERT_TRUE(RunIntoGame());
	EXPECT_NE(Game::Instance()->GetGameObject()->GetComponent<GameSession>(), nullptr);
	// Both clocks gain 30 s here, so after the reload a restarted clock can be told from one that
	// ran on.
	Engine::Time::AddBackgroundTime(30.0);
	Frames(1);
	EXPECT_GE(Game::ScreentimeSinceGameLoad(), 30.0f);
	const float appTime = App::RealtimeSinceAppStartup();

	// A fresh capture, because the set-up line of the first load would end the wait below at once.
	Engine::LogCapture log;
	// Loads the scene again and sets the game up through the callback, as a restart within the
	// same application.
	App::Run("Game", [] { Game::Instance()->Init(); });
	for (int frame = 0; frame < 10 && !log.Contains(kGameSetUp); ++frame)
		Frames(1);
	EXPECT_LT(Game::ScreentimeSinceGameLoad(), 1.0f) << "a new game starts its clock from zero";
	EXPECT_GT(App::RealtimeSinceAppStartup(), appTime) << "the application clock runs on";
}

TEST_F(StartupTest, AServiceThatIsUnavailableLetsTheTitleGoOnAtOnce)
{
	// The probe answers at once, but with a refusal. The limit of 30 frames then shows that the
	// title does not sit out its wait.
	Engine::AnalyticsClient::SetProbe([](const auto&) { return Engine::DependencyStatus::UnavailableOther; });
	Engine::LogCapture log;
	ASSERT_TRUE(RunIntoGame(30));
	EXPECT_FALSE(Korvo::FirebaseManager::Instance()->IsInitialized());
	EXPECT_TRUE(log.Contains("the analytics service is unavailable; the game goes on without analytics"));
	EXPECT_EQ(PersistentData::SESSION_COUNT(), 1) << "the session is counted all the same";
	// Reports of a refused service are not written, though the counts behind them still move on.
	EXPECT_TRUE(AnalyticsFile().empty());
}

TEST_F(StartupTest, AServiceThatNeverAnswersHoldsTheTitleOnlyForABoundedWait)
{
	// The probe blocks on this promise until the test releases it. If an ASSERT returns early,
	// destroying the promise also ends the wait, since that makes the shared state ready.
	std::promise<void> release;
	std::shared_future<void> released = release.get_future().share();
	Engine::AnalyticsClient::SetProbe(
	    [released](const auto&)
	    {
		    released.wait();
		    return Engine::DependencyStatus::Available;
	    });
	// Shortens the title's wait so that the limit is reached quickly; the warning checked below
	// names the same 0.2 s.
	Title::serviceWaitSeconds = 0.2;
	Engine::MainThread::SetFrameWait(std::chrono::milliseconds(20));
	Engine::LogCapture log;

	ASSERT_TRUE(Engine::SceneManager::LoadSceneNow(GameScenes::kFirstScene));
	// Real time is used because the wait is real. The 5 s bound keeps a title that hangs from
	// hanging the test.
	const double started = Engine::Time::WallClockSeconds();
	while (!log.Contains(kGameSetUp) && Engine::Time::WallClockSeconds() - started < 5.0)
		Frames(1);
	ASSERT_TRUE(log.Contains(kGameSetUp)) << "the title went on";
	EXPECT_TRUE(log.Contains("the analytics service is not ready after 0.2 s; the game goes on"));
	EXPECT_GT(Engine::AnalyticsClient::QueuedCount(), 0u) << "the launch's reports wait for the service";

	// Lets the probe return Available, after which the queue can be sent. The frame wait is put
	// back as well, as it is shared with whatever runs next.
	release.set_value();
	Engine::MainThread::SetFrameWait(Engine::MainThread::kDefaultFrameWait);
	const double releasedAt = Engine::Time::WallClockSeconds();
	// Sending takes some frames after the answer, so the queue is polled, again with a bound.
	while (Engine::AnalyticsClient::QueuedCount() > 0 && Engine::Time::WallClockSeconds() - releasedAt < 5.0)
		Frames(1);
	EXPECT_EQ(Engine::AnalyticsClient::QueuedCount(), 0u);
	std::vector<std::string> names;
	for (const auto& record : AnalyticsFile())
		names.push_back(record["name"]);
	ASSERT_GE(names.size(), 2u);
	EXPECT_EQ(names[0], "IS_POSSIBLE_BOT") << "what waited went out in order once the service answered";
	EXPECT_EQ(names[1], "FTUE_FUNNEL");
}

TEST_F(StartupTest, TheLaunchPanelHidesItselfAndLeavesTheTestModeOff)
{
	ASSERT_TRUE(RunIntoGame(30));
	EXPECT_FALSE(AppLaunch::TEST_ENABLED);

	Engine::GameObject* panel = Engine::GameObject::Create("panel");
	// The component is added while the panel is inactive, so that it wakes at the SetActive(true)
	// below and not on being added.
	panel->SetActive(false);
	auto* launch = panel->AddComponent<AppLaunch>();
	panel->SetActive(true);
	EXPECT_FALSE(launch->IsActive()) << "it hides itself when it wakes";
	// Waking happens once, so the panel now stays visible and its handler can be tried.
	panel->SetActive(true);
	EXPECT_TRUE(launch->IsActive());
	launch->OnTestHandler();
	EXPECT_TRUE(AppLaunch::TEST_ENABLED);
	EXPECT_FALSE(launch->IsActive());
}

TEST(WorldTest, ProjectileTimeScaleDefaultsToOne)
{
	EXPECT_FLOAT_EQ(World::GetProjTimeScale(Team::Player3), 1.0f);
	// The scale is kept per team and shared by the whole program, so it goes back to 1 at the end
	// for the tests that follow.
	World::SetProjTimeScale(Team::Player2, 0.5f);
	EXPECT_FLOAT_EQ(World::GetProjTimeScale(Team::Player2), 0.5f);
	World::SetProjTimeScale(Team::Player2, 1.0f);
}
