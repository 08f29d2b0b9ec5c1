/*
 * These tests play timed key, pointer and text steps into Input and read its queries after each
 * frame. A test hands steps to the fixture's script, or parses a script from JSON and installs it
 * with SetSource, then runs frames to move its clock on. The answers for newly pressed, released
 * or typed input belong to the frame just run, so they are read once after every frame.
 */
#include <string>

#include <nlohmann/json.hpp>

#include "PlatformFixture.h"
#include "engine/Log.h"

using namespace Engine;

namespace
{
using InputTest = PlatformTest;
} // namespace

TEST_F(InputTest, ArrowsAndWasdMakeRawAxes)
{
	struct Case
	{
		std::vector<KeyCode> keys;
		float horizontal, vertical;
	};
	// Opposite keys cancel, so A with D gives 0, and two keys for one direction still give 1, not
	// 2.
	const Case cases[] = {
	    {{KeyCode::D}, 1, 0},          {{KeyCode::LeftArrow}, -1, 0},    {{KeyCode::W, KeyCode::A}, -1, 1},
	    {{KeyCode::DownArrow}, 0, -1}, {{KeyCode::A, KeyCode::D}, 0, 0}, {{KeyCode::UpArrow, KeyCode::W}, 0, 1},
	};
	for (const Case& c : cases)
	{
		// The D of the first case must be gone here, or it would cancel the LeftArrow of the
		// second.
		Script().Hold(c.keys, 0.0, 1.0);
		Frames(1);
		EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
		EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
	}
	LogCapture log;
	EXPECT_EQ(Input::GetAxisRaw("Jump"), 0.0f);
	EXPECT_TRUE(log.Contains("Jump"));
}

TEST_F(InputTest, KeyDownHoldsForOneFrameAndTheBackKeyIsEscape)
{
	Script().Press(KeyCode::Escape, 0.05).Hold({KeyCode::Space}, 0.0, 0.1);
	Frames(1);
	EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
	EXPECT_FALSE(Input::GetBackKeyDown());
	Frames(1);
	EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space)) << "still held, no longer new";
	EXPECT_TRUE(Input::GetKey(KeyCode::Space));
	// The press at 0.05 falls somewhere in these ten frames, so the totals show that each edge is
	// reported exactly once.
	int backs = 0, ups = 0;
	for (int i = 0; i < 10; ++i)
	{
		Frames(1);
		backs += Input::GetBackKeyDown() ? 1 : 0;
		ups += Input::GetKeyUp(KeyCode::Space) ? 1 : 0;
	}
	EXPECT_EQ(backs, 1);
	EXPECT_EQ(ups, 1);
}

TEST_F(InputTest, ScriptsReadFromJsonAndBadOnesAreRefused)
{
	std::string error;
	auto script = ScriptedInput::FromJson(nlohmann::json::parse(R"({"steps": [
		{"at": 0, "hold": ["Right"], "for": 1},
		{"at": 0, "hold": ["D"], "for": 0.5},
		{"at": 0.1, "click": [20, 30]},
		{"at": 0.5, "type": "hi"}]})"),
	                                      &error);
	// One bad step refuses the whole script, and the error counts steps from 0.
	EXPECT_FALSE(script) << "'Right' is not a key name";
	EXPECT_NE(error.find("step 0"), std::string::npos) << error;
	script = ScriptedInput::FromJson(nlohmann::json::parse(R"({"steps": [
		{"at": 0, "hold": ["RightArrow"], "for": 1},
		{"at": 0.1, "click": [20, 30]},
		{"at": 0.5, "type": "hi"},
		{"at": 0.6, "steer": [0, 1], "for": 0.2, "from": [50, 50]}]})"),
	                                 &error);
	ASSERT_TRUE(script) << error;
	// The hold ends last, at 0 + 1; the steer is over at 0.6 + 0.2 = 0.8.
	EXPECT_NEAR(script->EndTime(), 1.0, 1e-9);
	Input::Instance().SetSource(std::move(script));
	std::vector<Vector2> presses;
	std::string typed;
	for (int i = 0; i < 60; ++i)
	{
		Frames(1);
		if (Input::PointerDown())
			presses.push_back(Input::PointerPosition());
		typed += Input::InputString();
	}
	EXPECT_EQ(presses, (std::vector<Vector2>{{20, 30}, {50, 50}})) << "the click, then the steer's press";
	EXPECT_EQ(typed, "hi");
	// In order: a negative time, a drag with one point, a hold without a duration, a step without
	// an action, and a list where an object is needed.
	for (const char* bad : {R"({"steps": [{"at": -1, "press": "A"}]})", R"({"steps": [{"at": 0, "drag": [[0, 0]]}]})",
	                        R"({"steps": [{"at": 0, "hold": ["A"]}]})", R"({"steps": [{"at": 0}]})", R"([1, 2])"})
		EXPECT_FALSE(ScriptedInput::FromJson(nlohmann::json::parse(bad), &error)) << bad;
}
