/*
 * Tests a program's path from its command line to its exit status, along with the seeded random
 * streams and the pause handling beneath it. The AppRunner tests play whole runs, in which the
 * runner itself starts and tears down the engine: status 0 is a good run, 1 a run that failed, 2 a
 * bad option. The pause tests instead use the engine fixture and step frames by hand. Components
 * made inside a scene are out of a test's reach, so they report through file-wide variables or
 * preferences, and a test that reads such a variable resets it first.
 */
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "TempFolder.h"
#include "engine/AppRunner.h"
#include "engine/Application.h"
#include "engine/CommandLine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Storage.h"

using namespace Engine;

TEST(CommandLineTest, ReadsEveryOptionAndRefusesWhatItDoesNotKnow)
{
	struct Case
	{
		std::vector<std::string_view> arguments;
		bool ok;
		// A part the message must contain. The empty text is found in any string, so the accepted
		// rows check only the result.
		const char* error;
	};
	// An option's value may follow as the next argument or after '='. A next argument that starts
	// with a dash still counts as the value: "--frames -1" is refused as a number, not as a
	// missing value. 18446744073709551615 is 2^64 - 1, the largest seed; one more is refused
	// rather than wrapped to 0.
	const Case cases[] = {
	    {{"--headless", "--frames", "600", "--data-dir", "/tmp/d", "--seed", "42"}, true, ""},
	    {{"--frames=0", "--seed=18446744073709551615"}, true, ""},
	    {{"--help"}, true, ""},
	    {{"--frames"}, false, "--frames needs a value"},
	    {{"--frames", "-1"}, false, "--frames needs a whole number"},
	    {{"--frames", "12x"}, false, "'12x'"},
	    {{"--seed", "18446744073709551616"}, false, "--seed needs a whole number"},
	    {{"--data-dir="}, false, "--data-dir needs a folder"},
	    {{"--headless=yes"}, false, "takes no value"},
	    {{"--fullscreen"}, false, "unknown option --fullscreen"},
	    {{"level1"}, false, "unexpected argument 'level1'"},
	    {{"--screenshot", "f.png", "--screenshot-frame", "30", "--input", "s.json"}, true, ""},
	    {{"--screenshot-frame", "0"}, false, "--screenshot-frame needs a frame number"},
	    {{"--screenshot="}, false, "--screenshot needs a file"},
	};
	for (const Case& c : cases)
	{
		// Fresh for each row, so no option or message of the row before can make this one pass.
		LaunchOptions options;
		std::string error;
		EXPECT_EQ(CommandLine::Parse(c.arguments, options, error), c.ok) << c.arguments.front();
		EXPECT_NE(error.find(c.error), std::string::npos) << error;
	}
	LaunchOptions options;
	std::string error;
	// The first row is parsed again to look at the values it sets, so that row has to stay first
	// in the table.
	ASSERT_TRUE(CommandLine::Parse(cases[0].arguments, options, error));
	EXPECT_TRUE(options.headless);
	EXPECT_EQ(options.frames, 600);
	EXPECT_EQ(options.dataDir, "/tmp/d");
	EXPECT_EQ(options.seed, 42u);
}

TEST(CommandLineTest, AProgramsOwnSwitchesAreReadAndListed)
{
	// The empty action is enough here: what is checked is that parsing notes the switch by name in
	// options.switches.
	const AppSwitch switches[] = {{"--test-mode", "opens the test panel", {}}};
	LaunchOptions options;
	std::string error;
	ASSERT_TRUE(CommandLine::Parse({"--headless", "--test-mode"}, options, error, switches)) << error;
	EXPECT_EQ(options.switches, std::vector<std::string>{"--test-mode"});
	EXPECT_FALSE(CommandLine::Parse({"--test-mode=on"}, options, error, switches));
	EXPECT_NE(error.find("takes no value"), std::string::npos) << error;
	EXPECT_FALSE(CommandLine::Parse({"--test-mode"}, options, error)) << "another program's switch";
	EXPECT_NE(error.find("unknown option --test-mode"), std::string::npos) << error;
	const std::string usage = CommandLine::Usage("prog", "A program.", "/data", switches);
	EXPECT_NE(usage.find("[--test-mode]"), std::string::npos) << usage;
	EXPECT_NE(usage.find("  --test-mode     opens the test panel\n"), std::string::npos) << usage;
}

namespace
{
// Counts across all FrameCounter objects, and nothing sets it back by itself; a test sets it to 0
// before its run.
int g_frames = 0;

// Leaves two traces that outlive the run: the number of updates, and a preference set in the quit
// hook. The preference reaches the file only if the hook runs while the store can still be saved.
class FrameCounter : public Component
{
protected:
	void Update() override { ++g_frames; }
	void OnApplicationQuit() override { Preferences::SetInt("quit seen", 1); }
};

// The smallest program the runner accepts in these tests. Each call returns a new description, so
// a test can change its switches, scene or content without touching the others.
AppDescription TestApp()
{
	AppDescription app;
	app.name = "korvo-test";
	app.summary = "A test program.";
	app.firstScene = "Start";
	// The name registered here must be the one in firstScene, or the start fails.
	app.registerContent = []
	{ SceneManager::Register("Start", [] { GameObject::Create("counter")->AddComponent<FrameCounter>(); }); };
	return app;
}

// Runs the test program once and returns its exit status. The arguments are views, so their
// strings must live until the call returns; temporaries written in the call itself do. A text
// asked for is replaced, not added to, and so always belongs to the latest run.
int RunApp(const std::vector<std::string_view>& arguments, std::string* out = nullptr, std::string* err = nullptr)
{
	std::ostringstream outText, errText;
	const int status = AppRunner::Run(arguments, TestApp(), outText, errText);
	if (out)
		*out = outText.str();
	if (err)
		*err = errText.str();
	return status;
}
} // namespace

TEST(AppRunnerTest, RunsTheFirstSceneForTheFramesAskedAndKeepsPreferences)
{
	TempFolder folder;
	const std::string dataDir = (folder / "data").string();
	g_frames = 0;
	ASSERT_EQ(RunApp({"--headless", "--frames", "600", "--data-dir", dataDir, "--seed", "7"}), 0);
	EXPECT_EQ(g_frames, 600);
	EXPECT_EQ(Time::FrameCount(), 0) << "the run is torn down";
	EXPECT_TRUE(std::filesystem::exists(folder / "data" / "preferences.db"));
	EXPECT_EQ(Random::LaunchSeed(), 7u);

	// The runner has closed its store by now, so the file is opened again to read what was really
	// saved. It is closed after the check because the store is shared by the whole process.
	Preferences::Open(folder / "data" / "preferences.db");
	EXPECT_EQ(Preferences::GetInt("quit seen"), 1) << "what quit hooks set is saved";
	Preferences::Close();
}

TEST(AppRunnerTest, WritesTheAskedFrameAsAPngHeadless)
{
	TempFolder folder;
	const std::filesystem::path shot = folder / "frame.png";
	ASSERT_EQ(RunApp({"--headless", "--frames", "5", "--data-dir", (folder / "data").string(), "--screenshot",
	                  shot.string(), "--screenshot-frame", "3"}),
	          0);
	ASSERT_TRUE(std::filesystem::exists(shot));
	// The signature, header and end chunk of a PNG take 45 bytes together, so more than 100 means
	// there is image data as well.
	EXPECT_GT(std::filesystem::file_size(shot), 100u);
}

TEST(AppRunnerTest, HelpAndUsageErrors)
{
	std::string out, err;
	EXPECT_EQ(RunApp({"--help"}, &out, &err), 0);
	EXPECT_NE(out.find("usage: korvo-test"), std::string::npos);
	EXPECT_NE(out.find("--data-dir DIR"), std::string::npos);
	// Bad usage goes to the error stream with status 2, while the help asked for above goes to the
	// normal output with status 0.
	EXPECT_EQ(RunApp({"--frames", "ten"}, &out, &err), 2);
	EXPECT_NE(err.find("korvo-test: option --frames"), std::string::npos) << err;
	EXPECT_NE(err.find("usage:"), std::string::npos);
}

TEST(AppRunnerTest, ASwitchWithAValueHandsItOverOrStopsWithTheReason)
{
	TempFolder folder;
	int runs = 0;
	AppDescription app = TestApp();
	// The plain action stays empty; the switch has a value name, shown in the usage, and a handler
	// that takes the value.
	app.switches = {{"--runs",
	                 "runs to play",
	                 {},
	                 "N",
	                 [&](std::string_view value, std::string& error)
	                 {
		                 runs = value == "3" ? 3 : 0;
		                 // The reason is set even for the good value, so the first run also shows
		                 // that the handler's result decides and not the text. The runner puts
		                 // "option --runs " in front of it.
		                 error = "needs 3, not '" + std::string(value) + "'";
		                 return runs == 3;
	                 }}};
	const std::string dataDir = folder.Path().string();
	// Both streams gather the text of all three runs, so the searches below look through
	// everything printed so far.
	std::ostringstream out, err;
	EXPECT_EQ(AppRunner::Run({"--headless", "--frames", "1", "--data-dir", dataDir, "--runs", "3"}, app, out, err), 0)
	    << err.str();
	EXPECT_EQ(runs, 3);
	EXPECT_EQ(AppRunner::Run({"--headless", "--data-dir", dataDir, "--runs=x"}, app, out, err), 2);
	EXPECT_NE(err.str().find("option --runs needs 3, not 'x'"), std::string::npos) << err.str();
	EXPECT_EQ(AppRunner::Run({"--headless", "--runs"}, app, out, err), 2) << "a value is needed";
	EXPECT_NE(CommandLine::Usage("prog", "", "/data", app.switches).find("[--runs N]"), std::string::npos);
}

TEST(AppRunnerTest, AGivenSwitchIsSetBeforeTheContentIsRegistered)
{
	// The run without the switch shows that its action is not simply called at each start.
	for (const bool given : {false, true})
	{
		TempFolder folder;
		bool set = false, setBeforeContent = false;
		AppDescription app = TestApp();
		app.switches = {{"--test-mode", "opens the test panel", [&] { set = true; }}};
		// A copy of the original function, captured by value below. Calling app.registerContent
		// from its own replacement would recurse without end.
		const auto registerContent = app.registerContent;
		app.registerContent = [&, registerContent]
		{
			// Keeps the flag as it is at the moment of registration; the final value of set could
			// not show which came first.
			setBeforeContent = set;
			registerContent();
		};
		// Needs a name of its own: the vector below keeps a view of it, and a temporary string
		// would be gone before the run.
		const std::string dataDir = folder.Path().string();
		std::vector<std::string_view> arguments{"--headless", "--frames", "1", "--data-dir", dataDir};
		if (given)
			arguments.push_back("--test-mode");
		std::ostringstream out, err;
		EXPECT_EQ(AppRunner::Run(arguments, app, out, err), 0) << err.str();
		EXPECT_EQ(set, given);
		EXPECT_EQ(setBeforeContent, given);
	}
}

TEST(AppRunnerTest, AnUnknownFirstSceneFailsTheStart)
{
	TempFolder folder;
	AppDescription app = TestApp();
	app.firstScene = "Nowhere";
	std::ostringstream out, err;
	// The options themselves are good, so the status is 1 for a failed start and not 2.
	EXPECT_EQ(AppRunner::Run({"--headless", "--frames", "1", "--data-dir", folder.Path().string()}, app, out, err), 1);
	EXPECT_NE(err.str().find("'Nowhere'"), std::string::npos);
}

TEST(RandomTest, RangesFollowTheEngineRulesAndSeedsRepeat)
{
	RandomGenerator generator("Test.Ranges");
	generator.Seed(1);
	bool sawLow = false;
	for (int i = 0; i < 2000; ++i)
	{
		// Gives 3, 4 or 5. With the bounds reversed, Range(6, 3) gives 6, 5 or 4: the second
		// argument is the excluded one either way.
		const int value = generator.Range(3, 6);
		ASSERT_TRUE(value >= 3 && value < 6) << "the integer maximum is excluded";
		sawLow = sawLow || value == 3;
		const int reversed = generator.Range(6, 3);
		ASSERT_TRUE(reversed > 3 && reversed <= 6);
		const float number = generator.Range(-1.0f, 1.0f);
		ASSERT_TRUE(number >= -1.0f && number <= 1.0f) << "the float maximum is included";
	}
	EXPECT_TRUE(sawLow);
	// An empty range is no error: equal bounds give that bound, and Next(0) gives 0.
	EXPECT_EQ(generator.Range(4, 4), 4);
	EXPECT_EQ(generator.Next(0), 0);

	const auto draw = [](RandomGenerator& g)
	{
		std::vector<int> values;
		for (int i = 0; i < 8; ++i)
			values.push_back(g.Next(1000));
		return values;
	};
	RandomGenerator a("Test.StreamA"), b("Test.StreamB");
	// Reseeds generators that already exist, as well as the shared stream behind Random::Range.
	Random::InitState(99);
	const auto firstA = draw(a), firstB = draw(b);
	const int firstShared = Random::Range(0, 1 << 30);
	// Puts all three streams back to their start, though each has already been drawn from.
	Random::InitState(99);
	EXPECT_EQ(draw(a), firstA) << "the same seed gives the same numbers";
	EXPECT_EQ(draw(b), firstB);
	EXPECT_EQ(Random::Range(0, 1 << 30), firstShared);
	EXPECT_NE(firstA, firstB) << "streams differ";
	// Shares its name with a, which has drawn eight numbers since the reseed, yet starts at the
	// first of them. The numbers follow from seed and name, not from when a generator is made or
	// what others have drawn.
	RandomGenerator later("Test.StreamA");
	EXPECT_EQ(draw(later), firstA) << "a generator made later follows the launch seed too";
}

namespace
{
// Components and systems write to the same list, so its order is the order in which they were
// told.
std::vector<std::string> g_notices;

class PauseListener : public Component
{
public:
	void OnApplicationPause(bool paused) override { g_notices.push_back(paused ? "pause" : "resume"); }
};

class PauseSystem : public EngineSystem
{
public:
	void ApplicationPaused(bool paused) override { g_notices.push_back(paused ? "system pause" : "system resume"); }
};

// Adds nothing to EngineTest; it gives the pause tests a running engine under a suite name of
// their own.
class PauseTest : public EngineTest
{
};
} // namespace

TEST_F(PauseTest, PauseAndResumeReachEveryLiveComponentThenTheSystems)
{
	g_notices.clear();
	PauseSystem system;
	Application::Instance().AddSystem(&system);
	GameObject::Create("a")->AddComponent<PauseListener>();
	// The inactive object is the second listener, and the expected list has a single "pause": it
	// is not told.
	GameObject* inactive = GameObject::Create("b");
	inactive->AddComponent<PauseListener>();
	inactive->SetActive(false);
	Application::Instance().SetPaused(true);
	// Pausing again while paused must send no second notice.
	Application::Instance().SetPaused(true);
	Application::Instance().SetPaused(false);
	// The system lives on this test's stack and the application was given its address, so it has
	// to be taken out before the test returns.
	Application::Instance().RemoveSystem(&system);
	EXPECT_EQ(g_notices, (std::vector<std::string>{"pause", "system pause", "resume", "system resume"}));
}

TEST(AppRunnerTest, AScreenshotThatIsNotWrittenFailsTheRun)
{
	TempFolder folder;
	const std::string dataDir = (folder / "data").string();
	// A path below a regular file cannot be created by any user, so writing the picture is bound
	// to fail.
	const std::string blocked = (folder.Write("file", "not a folder") / "frame.png").string();
	std::string err;
	EXPECT_EQ(RunApp({"--headless", "--frames", "3", "--data-dir", dataDir, "--screenshot", blocked}, nullptr, &err),
	          1);
	EXPECT_NE(err.find(blocked), std::string::npos) << err;
	const std::string late = (folder / "late.png").string();
	EXPECT_EQ(
	    RunApp({"--headless", "--frames", "3", "--data-dir", dataDir, "--screenshot", late, "--screenshot-frame", "10"},
	           nullptr, &err),
	    1)
	    << "frame 10 never comes in a run of 3";
	EXPECT_NE(err.find("late.png (frame 10)"), std::string::npos) << err;
}

TEST(AppRunnerTest, AnInputScriptThatCannotBePlayedIsABadOption)
{
	TempFolder folder;
	const std::string dataDir = (folder / "data").string();
	const struct
	{
		std::string path;
		const char* reason;
	} cases[] = {
	    {(folder / "missing.json").string(), "cannot be read"},
	    {folder.Write("text.json", "not json").string(), "not valid JSON"},
	    {folder.Write("steps.json", R"({"steps": [{"at": 0}]})").string(), "no action"},
	    // An endless device: only the limit is read, so memory stays small.
	    {"/dev/zero", "larger than"},
	};
	for (const auto& c : cases)
	{
		std::string err;
		// The script is checked as part of the options, so a bad one gives status 2 and the usage
		// text, not the 1 of a failed run.
		EXPECT_EQ(RunApp({"--headless", "--frames", "1", "--data-dir", dataDir, "--input", c.path}, nullptr, &err), 2)
		    << c.path;
		EXPECT_NE(err.find(c.path), std::string::npos) << err;
		EXPECT_NE(err.find(c.reason), std::string::npos) << err;
		EXPECT_NE(err.find("usage:"), std::string::npos);
	}
}

TEST(AppRunnerTest, AFailedRunExitsWithOneAfterItsFrame)
{
	TempFolder folder;
	AppDescription app = TestApp();
	// Takes the place of the normal content under the same scene name, so the failure is raised
	// while the first scene loads.
	app.registerContent = []
	{ SceneManager::Register("Start", [] { Application::Instance().Fail("the asset x.json is broken"); }); };
	std::ostringstream out, err;
	EXPECT_EQ(AppRunner::Run({"--headless", "--frames", "100", "--data-dir", folder.Path().string()}, app, out, err),
	          1);
	EXPECT_TRUE(Application::Instance().Failure().empty()) << "the next run starts afresh";
}

namespace
{
// Counts per object, unlike FrameCounter: these tests create the component themselves and keep a
// pointer to it.
class UpdateCounter : public Component
{
public:
	int updates = 0;

protected:
	void Update() override { ++updates; }
};
} // namespace

TEST_F(PauseTest, APausedApplicationStepsNoFrameWhileRealTimeGoesOn)
{
	auto* counter = GameObject::Create("counter")->AddComponent<UpdateCounter>();
	Frames(3);
	const int64_t frames = Time::FrameCount();
	const double gameTime = Time::GameTime();
	const double unscaled = Time::UnscaledTime();
	const double real = Time::RealtimeSinceStartup();

	Application::Instance().SetPaused(true);
	// False means that the call stepped no frame.
	EXPECT_FALSE(Application::Instance().RunFrame(Application::kHeadlessFrameTime));
	EXPECT_FALSE(Application::Instance().RunFrame(Application::kHeadlessFrameTime));
	Time::AddBackgroundTime(5.0);
	EXPECT_EQ(counter->updates, 3);
	EXPECT_EQ(Time::FrameCount(), frames);
	EXPECT_EQ(Time::GameTime(), gameTime);
	EXPECT_EQ(Time::UnscaledTime(), unscaled);
	// Exactly 5 seconds more: the two refused frames added nothing to the real time either.
	EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), real + 5.0);

	Application::Instance().SetPaused(false);
	EXPECT_TRUE(Application::Instance().RunFrame(Application::kHeadlessFrameTime));
	// One update more, not several: frames missed during the pause are not made up for.
	EXPECT_EQ(counter->updates, 4);
}

TEST_F(PauseTest, AStayInTheBackgroundComesBackAfterItsRealTimeWithoutAFrameBetween)
{
	g_notices.clear();
	GameObject* object = GameObject::Create("counter");
	object->AddComponent<PauseListener>();
	auto* counter = object->AddComponent<UpdateCounter>();
	Frames(1);
	const double real = Time::RealtimeSinceStartup();
	Application::Instance().GoToBackground(400.0);
	EXPECT_TRUE(Application::Instance().IsPaused());
	EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), real + 400.0) << "the simulated clock moves on at once";
	EXPECT_EQ(g_notices, (std::vector<std::string>{"pause"}));

	// Nobody calls SetPaused(false) here. The frame ends the stay itself and is then stepped as
	// usual, which makes the second update.
	EXPECT_TRUE(Application::Instance().RunFrame(Application::kHeadlessFrameTime)) << "back at the next frame";
	EXPECT_FALSE(Application::Instance().IsPaused());
	EXPECT_EQ(g_notices, (std::vector<std::string>{"pause", "resume"}));
	EXPECT_EQ(counter->updates, 2);
}

TEST_F(PauseTest, AScriptStepSendsTheApplicationToTheBackground)
{
	g_notices.clear();
	GameObject::Create("listener")->AddComponent<PauseListener>();
	std::string error;
	auto script = ScriptedInput::FromJson(
	    nlohmann::json::parse(R"({"steps": [{"at": 0.1, "background": 250}, {"at": 0.5, "press": "Space"}]})"), &error);
	ASSERT_TRUE(script) << error;
	// Read before SetSource takes the script over, since the pointer is moved from there.
	EXPECT_NEAR(script->EndTime(), 0.5, 1e-9) << "the stay takes no script time";
	Input::Instance().SetSource(std::move(script));
	const double real = Time::RealtimeSinceStartup();
	int stepped = 0;
	// The step at 0.1 s falls due after about six frames of 1/60 s. That call returns false and
	// adds 0; the next one resumes and steps, so 12 calls give 11 frames. Real time therefore
	// grows by 250 + 11/60 s.
	for (int i = 0; i < 12; ++i)
		stepped += Application::Instance().RunFrame(Application::kHeadlessFrameTime);
	EXPECT_EQ(stepped, 11) << "the frame that left for the background was not stepped";
	EXPECT_EQ(g_notices, (std::vector<std::string>{"pause", "resume"}));
	EXPECT_NEAR(Time::RealtimeSinceStartup(), real + 250.0 + 11 / 60.0, 1e-6);
	// These frames carry the script well past its end at 0.5 s, so a repeated background step
	// would show up as more notices.
	Frames(60);
	EXPECT_EQ(g_notices.size(), 2u) << "a step is played once";

	for (const char* bad :
	     {R"({"steps": [{"at": 0, "background": -1}]})", R"({"steps": [{"at": 0, "background": "x"}]})"})
	{
		EXPECT_FALSE(ScriptedInput::FromJson(nlohmann::json::parse(bad), &error)) << bad;
		EXPECT_NE(error.find("'background' must be seconds"), std::string::npos) << error;
	}
}
