/*
 * Exercises the path of analytics events and user properties from the static LogEventSystem to its
 * modules, and the coloured console lines it prints. An event gathers typed parameters in a
 * LogEventData, and SendEvent hands it to the modules in the order they were added, while
 * UpdateUserProperty hands them a name and a text. The module list and the words for true and
 * false belong to the system and not to an event, so a test sets up its modules or words before it
 * sends. Results are read from a module, from the parameters themselves or from a log capture.
 */
#include "FlowFixture.h"
#include "engine/Log.h"
#include "game/flow/analytics/IntString.h"
#include "game/flow/analytics/LogEventConsoleModule.h"
#include "game/flow/analytics/LogEventParam.h"

using Engine::AnalyticsValue;

namespace
{
class AnalyticsPipelineTest : public FlowTest
{
};

// Flattens an event's parameter objects into name and value pairs, which compare by value, so that
// one EXPECT_EQ checks names, kinds and order together.
std::vector<Engine::AnalyticsParameter> ParamsOf(const LogEventData& event)
{
	std::vector<Engine::AnalyticsParameter> params;
	for (const auto& parameter : event.GetParams())
		params.push_back({parameter->Name(), parameter->Variant()});
	return params;
}
} // namespace

TEST_F(AnalyticsPipelineTest, WithNoModuleEverythingGoesNowhere)
{
	EXPECT_EQ(LogEventSystem::ModuleCount(), 0u);
	LogEventSystem::SendEvent(LogEventData("PLAY_STARTED").Parameter("N", 1));
	LogEventSystem::SendEvent("SECOND_SESSION_START");
	LogEventSystem::UpdateUserProperty("TOTAL_COUNT_PLAY", 1);
	// With no module to forward to, even the engine's client must have nothing waiting.
	EXPECT_EQ(Engine::AnalyticsClient::QueuedCount(), 0u);
}

TEST_F(AnalyticsPipelineTest, ModulesHearEverythingInTheOrderTheyWereAdded)
{
	std::vector<std::string> heard;
	// Writes each call into a list shared by both modules, so the order between modules shows as
	// well as the order of calls.
	struct Named : ILogEventModule
	{
		Named(std::string name, std::vector<std::string>& heard) : m_name(std::move(name)), m_heard(heard) {}
		void LogEvent(const LogEventData& logData) override { m_heard.push_back(m_name + ":" + logData.Name()); }
		void UpdateProperty(std::string_view propertyName, std::string_view value) override
		{
			m_heard.push_back(m_name + ":" + std::string(propertyName) + "=" + std::string(value));
		}
		std::string m_name;
		std::vector<std::string>& m_heard;
	};
	auto a = std::make_shared<Named>("a", heard);
	LogEventSystem::AddModule(a);
	LogEventSystem::AddModule(std::make_shared<Named>("b", heard));
	// The same pointer again is a second entry and not a duplicate to drop, hence a, b, a for each
	// message.
	LogEventSystem::AddModule(a);
	LogEventSystem::SendEvent("E");
	LogEventSystem::UpdateUserProperty("P", 12);
	EXPECT_EQ(heard, (std::vector<std::string>{"a:E", "b:E", "a:E", "a:P=12", "b:P=12", "a:P=12"}))
	    << "a module added twice hears everything twice";
	// Release drops the modules, so "F" must leave the count at the six entries of the two
	// messages before it.
	LogEventSystem::Release();
	LogEventSystem::SendEvent("F");
	EXPECT_EQ(heard.size(), 6u);
}

TEST_F(AnalyticsPipelineTest, ParametersKeepTheirKindAndOrder)
{
	LogEventSystem::Initialize({"YES", "NO"});
	LogEventData event = LogEventData::EventName("E");
	// Copied while the list is still empty: the copy can show the later parameters only by sharing
	// the list with the original.
	LogEventData copy = event;
	// The value's type picks the kind: whole numbers become int64_t, and 1 << 40 would be lost in
	// 32 bits. A float widens to double, and 0.5 does so exactly. An IntString yields two
	// parameters, N_1 with the number 7 and N_2 with the text "0007".
	event.Parameter("flag", true)
	    .Parameter("off", false)
	    .Parameter("literal", "text")
	    .Parameter("text", std::string("t"))
	    .Parameter("int", 7)
	    .Parameter("long", int64_t{1} << 40)
	    .Parameter("float", 0.5f)
	    .Parameter("double", 0.1)
	    .Parameter("N", IntString(7))
	    .AddParameter(std::make_shared<LogEventParam<double>>("raw", 2.0));
	const std::vector<Engine::AnalyticsParameter> expected = {
	    {"flag", AnalyticsValue(std::string("YES"))},
	    {"off", AnalyticsValue(std::string("NO"))},
	    {"literal", AnalyticsValue(std::string("text"))},
	    {"text", AnalyticsValue(std::string("t"))},
	    {"int", AnalyticsValue(int64_t{7})},
	    {"long", AnalyticsValue(int64_t{1} << 40)},
	    {"float", AnalyticsValue(0.5)},
	    {"double", AnalyticsValue(0.1)},
	    {"N_1", AnalyticsValue(int64_t{7})},
	    {"N_2", AnalyticsValue(std::string("0007"))},
	    {"raw", AnalyticsValue(2.0)},
	};
	EXPECT_EQ(ParamsOf(event), expected);
	EXPECT_EQ(ParamsOf(copy), expected) << "copies share one parameter list";

	LogEventSystem::Initialize({});
	EXPECT_EQ(ParamsOf(LogEventData("E").Parameter("flag", true))[0].value, AnalyticsValue(std::string()))
	    << "before the words are set a boolean is an empty text, never a missing one";
	// Four digits are a minimum width and not a limit, so 12345 keeps all five. The sign is not
	// counted: -7 gives "-0007".
	EXPECT_EQ(IntString(12345).vstring, "12345");
	EXPECT_EQ(IntString::STRING(-7), "-0007");
}

TEST_F(AnalyticsPipelineTest, UserPropertiesAreTexts)
{
	Recorder& recorder = Record();
	LogEventSystem::UpdateUserProperty("int", 12);
	LogEventSystem::UpdateUserProperty("negative", -3);
	LogEventSystem::UpdateUserProperty("bool", false);
	LogEventSystem::UpdateUserProperty("text", "N/A");
	std::vector<std::string> values;
	// A property arrives as an entry with its value in the first parameter. std::get throws if
	// that value is not a text, so a number passed on as a number fails here too.
	for (const Sent& sent : recorder.entries)
		values.push_back(std::get<std::string>(sent.params[0].value));
	EXPECT_EQ(values, (std::vector<std::string>{"12", "-3", "NO", "N/A"}));
}

TEST_F(AnalyticsPipelineTest, ConsoleLinesAreTaggedAndColoured)
{
	Engine::LogCapture log;
	// A channel of 0.5 is 127.5 of 255 and rounds up to 128, which is hex 80. Alpha has no place
	// in the six digits, so the 0.2 of the next call leaves no trace.
	LogEventSystem::Print("Scene", "Game", Engine::Color{0.5f, 0.5f, 0.5f, 1.0f});
	LogEventSystem::Print("AppRuntime", "Initialize", Engine::Color{0.0f, 1.0f, 1.0f, 0.2f});
	LogEventSystem::Print("Log", "plain");
	LogEventSystem::Print("Log", "<b>ChangeSession :</b> 2", "FC6203");
	EXPECT_EQ(log.Text(), "<b><color=#808080>[Scene]</color></b> Game\n"
	                      "<b><color=#00FFFF>[AppRuntime]</color></b> Initialize\n"
	                      "<b><color=#41BE4F>[Log]</color></b> plain\n"
	                      "<b><color=#FC6203>[Log]</color></b> <b>ChangeSession :</b> 2\n");
	// 1.5 is held at 1 and gives FF, -1 is held at 0 and gives 00, and 0.2 * 255 = 51 gives 33.
	EXPECT_EQ(LogEventSystem::ToHexRGB({1.5f, -1.0f, 0.2f, 1.0f}), "FF0033") << "channels are clamped";
}

TEST_F(AnalyticsPipelineTest, TheConsoleModuleRendersEveryParameterOnItsOwnLine)
{
	LogEventSystem::AddModule(std::make_shared<LogEventConsoleModule>());
	Engine::LogCapture log;
	LogEventSystem::SendEvent(
	    LogEventData("ROOM_CLEARED").Parameter("value", 12.5).Parameter("ROOM", 3).Parameter("RANGE", "15+"));
	LogEventSystem::UpdateUserProperty("TOTAL_COUNT_PLAY", 4);
	// An event ends with an empty line after its parameters, a user property does not, and the two
	// differ in the colour of their tag.
	EXPECT_EQ(log.Text(), "<b><color=#41BE4F>[Log]</color></b> <b>ROOM_CLEARED</b>\n"
	                      "value : 12.5\nROOM : 3\nRANGE : 15+\n\n"
	                      "<b><color=#4272BF>[Log]</color></b> <b>USER_PROPERTY</b>\nTOTAL_COUNT_PLAY : 4\n");
}
