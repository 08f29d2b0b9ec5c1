/*
 * Follows analytics records from the call that logs them to the lines of analytics.jsonl in a
 * temporary data folder. Until a check of the service answers, records wait in a bounded queue;
 * Available sends them out in order, UnavailableOther drops them. The check runs a probe on a
 * thread of its own and its answer comes back through the frame loop, so a test runs frames, or
 * closes the client, before it looks for delivered records. The client and the data folder are
 * static state, which the fixture sets up and resets around each test.
 */
#include <chrono>
#include <fstream>
#include <future>
#include <thread>

#include "EngineFixture.h"
#include "TempFolder.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/Storage.h"

using namespace Engine;

namespace
{
class AnalyticsClientTest : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		// What an earlier test left queued for the main thread must not run in the middle of this
		// one.
		MainThread::Clear();
		ASSERT_TRUE(Storage::SetDataFolder(folder.Path()));
	}
	void TearDown() override
	{
		// A zero wait keeps a probe that is still blocked from holding up the end of the test. The
		// probe and the frame wait are static too, so a test's own values would otherwise carry
		// over into the next one.
		AnalyticsClient::Close(std::chrono::milliseconds(0));
		AnalyticsClient::SetProbe({});
		MainThread::SetFrameWait(MainThread::kDefaultFrameWait);
		EngineTest::TearDown();
	}

	/// Starts a check and runs frames until its status came back to the main thread.
	static DependencyStatus CheckNow()
	{
		// Frames are run because the answer is not given inside the call; one is enough for a
		// quick probe. No answer after three reads as UnavailableOther, the same as a failed
		// check.
		std::optional<DependencyStatus> reported;
		AnalyticsClient::CheckAndFixDependenciesAsync([&](DependencyStatus status) { reported = status; });
		for (int frame = 0; frame < 3 && !reported; ++frame)
			Frames(1);
		return reported.value_or(DependencyStatus::UnavailableOther);
	}

	std::vector<std::string> Lines() const
	{
		// The file is read anew at each call. A missing file gives an empty list, which is how a
		// test sees that nothing went out.
		std::vector<std::string> lines;
		std::ifstream file(folder / "analytics.jsonl");
		for (std::string line; std::getline(file, line);)
			lines.push_back(line);
		return lines;
	}

	TempFolder folder;
};
} // namespace

TEST_F(AnalyticsClientTest, RecordsGoOutInOrderAsJsonLinesWithTypedParametersAndTheirTime)
{
	// The clock starts at 0, so the first record is stamped 1.25 and the property 1.25 + 1.0 =
	// 2.25. CheckNow then runs one frame of 1/60 s, and the last two records get 2.2667, written
	// as 2.267.
	Time::AddBackgroundTime(1.25);
	AnalyticsClient::LogEvent(
	    "PLAY_STARTED", {{"IS_FIRST_RUN", std::string("YES")}, {"CURRENT_CHAPTER_NUMBER", int64_t{1}}, {"value", 2.5}});
	Time::AddBackgroundTime(1.0);
	AnalyticsClient::SetUserProperty("IS_POSSIBLE_BOT", "N/A");
	EXPECT_EQ(AnalyticsClient::QueuedCount(), 2u) << "nothing goes out before the service is ready";
	EXPECT_TRUE(Lines().empty());

	// The capture starts after two records were queued. A count of four below therefore shows that
	// a waiting record is printed when it goes out, not when it is logged.
	LogCapture log;
	ASSERT_EQ(CheckNow(), DependencyStatus::Available);
	AnalyticsClient::LogEvent("SECOND_SESSION_START");
	AnalyticsClient::LogEvent("BIG", {{"n", int64_t{9007199254740993}}, {"text", std::string("a\"b\n")}});

	// 9007199254740993 is 2^53 + 1, which a double cannot hold: passing through one would end it
	// in 992.
	const std::vector<std::string> expected = {
	    R"({"kind":"event","name":"PLAY_STARTED","params":[["IS_FIRST_RUN","YES"],["CURRENT_CHAPTER_NUMBER",1],["value",2.5]],"t":1.25})",
	    R"({"kind":"user_property","name":"IS_POSSIBLE_BOT","params":[["value","N/A"]],"t":2.25})",
	    R"({"kind":"event","name":"SECOND_SESSION_START","params":[],"t":2.267})",
	    R"({"kind":"event","name":"BIG","params":[["n",9007199254740993],["text","a\"b\n"]],"t":2.267})",
	};
	EXPECT_EQ(Lines(), expected) << "a 64-bit integer keeps every digit; the time is the moment of sending";
	EXPECT_EQ(log.Count("[Analytics] {\"kind\""), 4) << "each record is also a console line";
}

TEST_F(AnalyticsClientTest, TheCheckRunsOffTheMainThreadAndReportsOnIt)
{
	const std::thread::id mainThread = std::this_thread::get_id();
	std::thread::id probeThread;
	// The probe runs on the checking thread, so the id it stores is read only after the callbacks
	// have come.
	AnalyticsClient::SetProbe(
	    [&](const std::filesystem::path& file)
	    {
		    probeThread = std::this_thread::get_id();
		    EXPECT_EQ(file, folder / "analytics.jsonl");
		    return DependencyStatus::Available;
	    });
	std::thread::id callbackThread;
	int calls = 0;
	AnalyticsClient::CheckAndFixDependenciesAsync(
	    [&](DependencyStatus)
	    {
		    callbackThread = std::this_thread::get_id();
		    EXPECT_EQ(AnalyticsClient::Status(), DependencyStatus::Available) << "the client took it on first";
		    ++calls;
	    });
	// A second request while the first is still running is answered too, in the same frame, hence
	// two calls below.
	AnalyticsClient::CheckAndFixDependenciesAsync([&](DependencyStatus) { ++calls; });
	EXPECT_TRUE(AnalyticsClient::IsChecking());
	// A status not yet known reads the same as an unavailable service; IsChecking tells the two
	// apart.
	EXPECT_EQ(AnalyticsClient::Status(), DependencyStatus::UnavailableOther);
	EXPECT_EQ(calls, 0) << "nothing is reported inside the call";

	Frames(1);
	EXPECT_EQ(calls, 2) << "a headless frame waits for the promised result, so it comes in the next frame";
	EXPECT_NE(probeThread, mainThread);
	EXPECT_EQ(callbackThread, mainThread);
	EXPECT_FALSE(AnalyticsClient::IsChecking());

	std::optional<DependencyStatus> again;
	AnalyticsClient::CheckAndFixDependenciesAsync([&](DependencyStatus status) { again = status; });
	EXPECT_FALSE(again) << "a known status also comes from the frame loop";
	Frames(1);
	EXPECT_EQ(again, DependencyStatus::Available);
}

TEST_F(AnalyticsClientTest, AnUnavailableServiceDropsWhatWaitedAndWhatComesLaterAndSaysSo)
{
	AnalyticsClient::LogEvent("EARLY");
	AnalyticsClient::SetProbe([](const auto&) { return DependencyStatus::UnavailableOther; });
	LogCapture log;
	EXPECT_EQ(CheckNow(), DependencyStatus::UnavailableOther);
	AnalyticsClient::LogEvent("LATE");
	EXPECT_EQ(AnalyticsClient::QueuedCount(), 0u);
	EXPECT_TRUE(Lines().empty());
	EXPECT_TRUE(log.Contains("analytics service unavailable (status 7): 1 waiting records dropped"));

	// The client is closed before the second check, so that check starts from a client without a
	// status and not from the first result.
	AnalyticsClient::SetProbe([](const auto&) -> DependencyStatus { throw std::runtime_error("no network"); });
	AnalyticsClient::Close(std::chrono::milliseconds(0));
	EXPECT_EQ(CheckNow(), DependencyStatus::UnavailableOther) << "a probe that throws reports unavailable";
}

TEST_F(AnalyticsClientTest, AFolderThatCannotBeWrittenMakesTheServiceUnavailable)
{
	ASSERT_TRUE(Storage::SetDataFolder(folder / "data"));
	// A directory under the record file's name cannot be opened for writing by any user, while
	// permission bits would not stop root. create_directory makes one level only, so the data
	// folder has to exist by now.
	std::filesystem::create_directory(folder / "data" / "analytics.jsonl");
	AnalyticsClient::LogEvent("EARLY");
	EXPECT_EQ(CheckNow(), DependencyStatus::UnavailableOther);
}

TEST_F(AnalyticsClientTest, AtTheEndOfARunACheckStillRunningGetsABoundedWait)
{
	// The probe blocks until the promise is set, which keeps the check running for as long as the
	// test needs. It captures the shared future by value and so has its own hold on the state.
	std::promise<void> release;
	std::shared_future<void> released = release.get_future().share();
	AnalyticsClient::SetProbe(
	    [released](const auto&)
	    {
		    released.wait();
		    return DependencyStatus::Available;
	    });
	// A headless frame waits for a promised result; with this probe it would use up the whole
	// frame wait, so the wait is cut to 10 ms.
	MainThread::SetFrameWait(std::chrono::milliseconds(10));
	AnalyticsClient::CheckAndFixDependenciesAsync({});
	AnalyticsClient::LogEvent("WAITING");
	Frames(2);
	EXPECT_EQ(AnalyticsClient::QueuedCount(), 1u);

	LogCapture log;
	AnalyticsClient::Close(std::chrono::milliseconds(20));
	EXPECT_TRUE(log.Contains("the service never became ready; 1 waiting records dropped"));
	EXPECT_FALSE(AnalyticsClient::IsChecking()) << "the client starts over";
	// Only now may the blocked probe end. Set before Close, it could answer within the 20 ms, and
	// the record would be delivered instead of dropped.
	release.set_value();

	// A check that answers within the wait still delivers what waited.
	AnalyticsClient::SetProbe(
	    [](const auto&)
	    {
		    std::this_thread::sleep_for(std::chrono::milliseconds(30));
		    return DependencyStatus::Available;
	    });
	AnalyticsClient::CheckAndFixDependenciesAsync({});
	AnalyticsClient::LogEvent("DELIVERED");
	// No frame runs between the check and this call, so Close itself takes the answer and sends
	// the record. The probe needs 30 ms of the 5 s allowed.
	AnalyticsClient::Close(std::chrono::seconds(5));
	// One line, not two: WAITING was dropped by the first Close and did not come back with the
	// second check.
	ASSERT_EQ(Lines().size(), 1u);
	EXPECT_NE(Lines()[0].find("DELIVERED"), std::string::npos);
	Frames(2); // the late result of the closed check changes nothing
	EXPECT_EQ(AnalyticsClient::Status(), DependencyStatus::UnavailableOther);
}

TEST_F(AnalyticsClientTest, ABrokenTextIsRepairedRatherThanLosingTheRecord)
{
	ASSERT_EQ(CheckNow(), DependencyStatus::Available);
	// The bytes ff and fe never occur in UTF-8, and each becomes one replacement character, ef bf
	// bd. The name below ends in c3, a lead byte with nothing after it; that record must go out as
	// well.
	AnalyticsClient::LogEvent("ROOM_CLEARED", {{"ROOM", std::string("Cave\xff\xfe")}});
	AnalyticsClient::SetUserProperty("NAME\xc3", "x");
	ASSERT_EQ(Lines().size(), 2u);
	EXPECT_NE(Lines()[0].find("Cave\xef\xbf\xbd\xef\xbf\xbd"), std::string::npos) << Lines()[0];
}

TEST_F(AnalyticsClientTest, TheQueueIsBoundedAndSaysWhenItIsFull)
{
	LogCapture log;
	// No check is started, so nothing leaves the queue. The five records past the limit are
	// dropped with one warning, not five.
	for (size_t i = 0; i < AnalyticsClient::kQueueLimit + 5; ++i)
		AnalyticsClient::LogEvent("E");
	EXPECT_EQ(AnalyticsClient::QueuedCount(), AnalyticsClient::kQueueLimit);
	EXPECT_EQ(log.Count("later ones are dropped until it is"), 1);
}

TEST_F(AnalyticsClientTest, ARecordCutOffByAKillIsEndedSoTheNextStartsALineOfItsOwn)
{
	// The text ends without a line break, as a write cut short would. The temporary stream closes
	// at the end of the statement, so the file is complete before the check opens it.
	std::ofstream(folder / "analytics.jsonl") << R"({"kind":"event","name":"PLAY_STARTED","par)";
	ASSERT_EQ(CheckNow(), DependencyStatus::Available);
	AnalyticsClient::LogEvent("SECOND_SESSION_START");
	const std::vector<std::string> lines = Lines();
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_EQ(lines[0], R"({"kind":"event","name":"PLAY_STARTED","par)") << "the cut record is kept as it was";
	EXPECT_TRUE(lines[1].starts_with(R"({"kind":"event","name":"SECOND_SESSION_START")")) << lines[1];
}

TEST_F(AnalyticsClientTest, ARecordFileThatIsALinkIsNotFollowed)
{
	// The link's target does not exist. A plain open for appending would follow the link and
	// create it, which the check on the target below would catch.
	const auto outside = folder / "elsewhere.jsonl";
	std::filesystem::create_symlink(outside, folder / "analytics.jsonl");
	LogCapture log;
	CheckNow();
	AnalyticsClient::LogEvent("SECOND_SESSION_START");
	EXPECT_FALSE(std::filesystem::exists(outside)) << "nothing is made where the link points";
	EXPECT_TRUE(log.Contains("analytics service unavailable")) << log.Text();
}
