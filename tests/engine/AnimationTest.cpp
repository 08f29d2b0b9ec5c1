/*
 * Checks animation from a single curve up to a running state machine. Curves are evaluated at
 * points worked out by hand, beyond their keys and after a trip through JSON. The animator tests
 * load one controller from JSON, put it on an object with a "Body" child, choose states by
 * parameter, trigger or Play, and step time with Frames in parts of 0.02 s. Fired events are
 * gathered as text, so a test can compare which came and how often.
 */
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"

using namespace Engine;

TEST(AnimationCurveTest, HermiteSegmentsFollowTheirTangents)
{
	// From (0, 0) to (2, 4) the slope is 2, so 0.5 gives 1 and 1.5 gives 3.
	const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
	EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
	EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3.0f);
	const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
	EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
	// At 0.25 this is 3 * 0.0625 - 2 * 0.015625 = 0.1875 - 0.03125 = 0.15625, well under the 0.25
	// of a straight line.
	EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f) << "3t^2 - 2t^3 with flat ends";
	// The press-release curve of the buttons: over 1 in the middle, back to 1 at the end.
	const AnimationCurve bounce({{0, 0, 0, 0}, {0.5f, 2, 0, 0}, {1, 1, 0, 0}});
	EXPECT_FLOAT_EQ(bounce.Evaluate(0.5f), 2.0f);
	// 0.75 is halfway between the keys at 0.5 and 1; with flat tangents the middle is the mean of
	// 2 and 1.
	EXPECT_NEAR(bounce.Evaluate(0.75f), 1.5f, 1e-6f);
	const AnimationCurve step({{0, 1, 0, INFINITY}, {1, 5, 0, 0}});
	EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f) << "an infinite tangent holds the value";
}

TEST(AnimationCurveTest, OutsideItsKeysItClampsLoopsOrPingPongs)
{
	AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 10);
	EXPECT_FLOAT_EQ(curve.Evaluate(-3.0f), 0.0f);
	EXPECT_FLOAT_EQ(curve.Evaluate(7.0f), 10.0f);
	curve.postWrapMode = WrapMode::Loop;
	// Looping takes off whole lengths: 2.25 becomes 0.25, which gives 2.5.
	EXPECT_NEAR(curve.Evaluate(2.25f), 2.5f, 1e-5f);
	curve.postWrapMode = WrapMode::PingPong;
	// Past the end ping-pong runs backwards: 1.25 becomes 2 - 1.25 = 0.75, which gives 7.5.
	EXPECT_NEAR(curve.Evaluate(1.25f), 7.5f, 1e-5f);
	EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f) << "an empty curve gives 0";
	// A single key has no segment to evaluate, so its value holds at other times too.
	EXPECT_FLOAT_EQ(AnimationCurve({{0.5f, 4, 0, 0}}).Evaluate(9.0f), 4.0f);
}

TEST(AnimationCurveTest, JsonRoundTripAndBadKeys)
{
	// JSON numbers have no infinity, so the last key checks that a step tangent still survives
	// ToJson and FromJson.
	const AnimationCurve curve({{0, 0, 0, 1}, {1, 1, 1, INFINITY}});
	std::string error;
	const auto read = AnimationCurve::FromJson(curve.ToJson(), &error);
	ASSERT_TRUE(read) << error;
	EXPECT_EQ(read->Length(), 2);
	EXPECT_TRUE(std::isinf(read->Keys()[1].outTangent));
	EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(R"([{"time": 0}])"), &error));
	EXPECT_NE(error.find("value"), std::string::npos);
	EXPECT_FALSE(
	    AnimationCurve::FromJson(nlohmann::json::parse(R"({"keys": [], "postWrapMode": "Sideways"})"), &error));
}

namespace
{
class AnimatorTest : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		std::string error;
		// Idle and Run switch on Speed around 0.1. No transition leads into Attack, so the tests
		// enter it with Play, and it leaves at exit time 1.0, the end of its clip. Dead can be
		// entered from any state by its trigger and has no way out but Play.
		controller = AnimatorController::FromJson(nlohmann::json::parse(R"({
			"parameters": [{"name": "Speed", "type": "Float"}, {"name": "Dead", "type": "Trigger"}],
			"clips": [
				{"name": "Idle", "length": 1.0, "loop": true,
				 "curves": [{"path": "Body", "property": "scale.y", "curve": {"keys": [
					{"time": 0, "value": 1}, {"time": 0.5, "value": 1.2}, {"time": 1, "value": 1}]}}]},
				{"name": "Run", "length": 0.4, "loop": true, "events": [{"time": 0.2, "function": "Step"}]},
				{"name": "Attack", "length": 0.5, "events": [{"time": 0.25, "function": "Hit", "int": 3}]},
				{"name": "Dead", "length": 0.6}
			],
			"states": [{"name": "Idle", "clip": "Idle"}, {"name": "Run", "clip": "Run"},
			           {"name": "Attack", "clip": "Attack"}, {"name": "Dead", "clip": "Dead", "tag": "Down"}],
			"defaultState": "Idle",
			"transitions": [
				{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]},
				{"from": "Run", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}]},
				{"from": "Attack", "to": "Idle", "exitTime": 1.0},
				{"from": "AnyState", "to": "Dead", "conditions": [{"parameter": "Dead", "mode": "If"}]}
			]})"),
		                                          &error);
		ASSERT_TRUE(controller) << error;
		GameObject* unit = GameObject::Create("unit");
		// The name must match the "Body" path in the Idle clip, which is how its scale track finds
		// this child.
		GameObject::Create("Body", unit->GetTransform());
		animator = unit->AddComponent<Animator>();
		animator->controller = controller;
		// Name and number are joined, so Attack's event reads "Hit3" and Run's, which sets no int,
		// reads "Step0".
		animator->onEvent = [this](const AnimationEvent& e)
		{ events.push_back(e.functionName + std::to_string(e.intParameter)); };
	}

	bool In(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }

	std::shared_ptr<AnimatorController> controller;
	Animator* animator = nullptr;
	std::vector<std::string> events;
};
} // namespace

TEST_F(AnimatorTest, FloatParametersMoveBetweenStatesAndClipsAnimateTheirTracks)
{
	EXPECT_TRUE(In("Idle"));
	Frames(15, 0.02); // 0.3 s of the idle breathing
	Transform* body = animator->GetTransform()->Find("Body");
	// At 0.3 s the track is 0.6 of the way from 1 to 1.2. A straight line would give 1.12, so 1.05
	// leaves room for the shape of the curve.
	EXPECT_GT(body->GetLocalScale().y, 1.05f);
	animator->SetFloat("Speed", 1.0f);
	Frames(1, 0.02);
	EXPECT_TRUE(In("Run"));
	Frames(55, 0.02); // 1.1 s of running: the step at 0.2 s of each 0.4 s loop
	// The steps fall at 0.2, 0.6 and 1.0 s; the next would come at 1.4 s, after the 1.1 s played.
	EXPECT_EQ(events, (std::vector<std::string>{"Step0", "Step0", "Step0"}));
	animator->SetFloat("Speed", 0.0f);
	Frames(1, 0.02);
	EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, PlayRunsAClipOnceAndItsExitTimeReturnsToIdle)
{
	// A state is found by its bare name and by its path with the layer in front.
	EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Attack")));
	EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Base Layer.Attack")));
	EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Fly")));
	animator->Play(Animator::StringToHash("Attack"));
	Frames(10, 0.02);
	const auto info = animator->GetCurrentAnimatorStateInfo(0);
	EXPECT_TRUE(info.IsName("Attack"));
	// Ten frames make 0.2 s, and 0.2 / 0.5 = 0.4 of the clip. The event at 0.25 s is still ahead;
	// five more frames reach 0.3 s and fire it once, and the last fifteen pass the end at 0.5 s.
	EXPECT_NEAR(info.normalizedTime, 0.4f, 1e-4f);
	EXPECT_FLOAT_EQ(info.length, 0.5f);
	EXPECT_TRUE(events.empty());
	Frames(5, 0.02);
	EXPECT_EQ(events, (std::vector<std::string>{"Hit3"}));
	Frames(15, 0.02);
	EXPECT_TRUE(In("Idle")) << "back to idle once the clip has played";
	ASSERT_EQ(animator->GetCurrentAnimatorClipInfo(0).size(), 1u);
	EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(0)[0]->name, "Idle");
}

TEST_F(AnimatorTest, ATriggerFiresOneTransitionAndIsUsedUp)
{
	animator->SetTrigger("Dead");
	Frames(1, 0.02);
	EXPECT_TRUE(In("Dead"));
	EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("Down"));
	Frames(5, 0.02);
	EXPECT_TRUE(In("Dead")) << "used up: it does not enter Dead again and again";
	// Five frames are 0.1 s of a 0.6 s clip, about 0.17. Entering Dead anew in each frame would
	// keep the time near 0.
	EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);
	// Dead has no transition out, so Play is needed to leave it. The trigger is then set and reset
	// before a frame can use it.
	animator->Play("Idle");
	animator->SetTrigger("Dead");
	animator->ResetTrigger("Dead");
	Frames(2, 0.02);
	EXPECT_TRUE(In("Idle")) << "a reset trigger fires nothing";
}

TEST_F(AnimatorTest, BadControllersAreRefusedWithTheReason)
{
	// Each case pairs a controller with a part of the expected reason and breaks one rule only.
	// The third, for example, gives an exit time so that the unknown state B is what stops it, and
	// the fourth has both states but nothing that would start the transition.
	const char* cases[][2] = {
	    {R"({"states": []})", "at least one state"},
	    {R"({"states": [{"name": "A", "clip": "Missing"}]})", "clip 'Missing'"},
	    {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})", "does not exist"},
	    {R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]})", "conditions or"},
	    {R"({"parameters": [{"name": "P", "type": "Colour"}], "states": [{"name": "A"}]})", "type"},
	    {R"({"states": [{"name": "A"}, {"name": "A"}]})", "own 'name'"},
	    {R"({"clips": [{"name": "C", "length": -1}], "states": [{"name": "A"}]})", "positive"},
	};
	for (const auto& [text, reason] : cases)
	{
		std::string error;
		EXPECT_FALSE(AnimatorController::FromJson(nlohmann::json::parse(text), &error)) << text;
		EXPECT_NE(error.find(reason), std::string::npos) << error;
	}
}
