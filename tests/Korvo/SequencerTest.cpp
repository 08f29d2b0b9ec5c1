/*
 * Plays flights made of ordered steps and checks when each group starts, when the flight reports
 * its end, and what the easing functions return. Steps of equal order run together and the next
 * order waits for the longest of them. The flight tests advance time with Frames, at 60 frames a
 * second, while the easing tests need no scene and call the functions directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Korvo/Sequence/Easing.h"
#include "Korvo/Sequence/SequenceDelay.h"
#include "Korvo/Sequence/SequenceMoveStraight.h"
#include "Korvo/Sequence/SequenceObject.h"
#include "Korvo/Sequence/SequenceScale.h"
#include "Korvo/Sequence/Sequencer.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"

using namespace Korvo;

namespace
{
class SequencerTest : public EngineTest
{
protected:
	/// A flown object with a sequencer and one step per (order, duration), made before the sequencer
	/// wakes so that it finds them.
	SequenceObject* MakeFlight(std::initializer_list<std::pair<int, float>> steps)
	{
		Engine::GameObject* object = Engine::GameObject::Create("Flight");
		auto* flown = object->AddComponent<SequenceObject>();
		for (const auto& [order, duration] : steps)
		{
			auto* step =
			    Engine::GameObject::Create("Step", object->GetTransform())->AddComponent<SequenceMoveStraight>();
			step->order = order;
			step->duration = duration;
			// Kept in the order of the list passed in, so moves[2] is the third pair whatever its
			// order value.
			moves.push_back(step);
		}
		object->AddComponent<Sequencer>();
		flown->sequencer = object->GetComponent<Sequencer>();
		return flown;
	}

	std::vector<Sequence*> moves;
};
} // namespace

TEST_F(SequencerTest, GroupsPlayByOrderAndTheLastOneCompletesOnce)
{
	SequenceObject* flight = MakeFlight({{0, 0.2f}, {0, 0.5f}, {1, 0.3f}});
	int completed = 0;
	// Counts only calls that name this flight, so the 1 expected below covers both the number of
	// calls and their argument.
	flight->Play({0, 0, 0}, {10, 0, 0}, [&](SequenceObject* done) { completed += done == flight; });
	EXPECT_TRUE(moves[0]->isPlaying && moves[1]->isPlaying);
	EXPECT_FALSE(moves[2]->isPlaying);
	Frames(20); // 0.33 s: the short step of order 0 is over, the long one still plays
	EXPECT_FALSE(moves[0]->isPlaying);
	EXPECT_FALSE(moves[2]->isPlaying) << "the next group waits for every step of this one";
	// Now at 0.67 s. The 0.5 s step has ended and the 0.3 s step of order 1 is under way until
	// about 0.8 s.
	Frames(20);
	EXPECT_TRUE(moves[2]->isPlaying);
	EXPECT_NEAR(moves[2]->startPos.x, flight->GetCurPos().x, 1.0f) << "a later group starts where the last left off";
	Frames(30);
	EXPECT_EQ(completed, 1);
	EXPECT_FALSE(moves[2]->isPlaying);
	// Another half second after the end, to show that the callback isn't called again.
	Frames(30);
	EXPECT_EQ(completed, 1);
	EXPECT_LT(flight->GetCurPos().x, 10.0f) << "a move stops at its last eased position before the destination";
}

TEST_F(SequencerTest, AGapInTheOrdersEndsTheChainWithoutCompleting)
{
	// After order 0 the sequencer looks for order 1 and finds no step. It doesn't search on to 2,
	// so the second step never starts and the callback is never called.
	SequenceObject* flight = MakeFlight({{0, 0.1f}, {2, 0.1f}});
	bool completed = false;
	flight->Play({0, 0, 0}, {1, 1, 0}, [&](SequenceObject*) { completed = true; });
	Frames(60);
	EXPECT_FALSE(moves[1]->isPlaying);
	EXPECT_EQ(moves[1]->elapsedTime, 0.0f) << "never played";
	EXPECT_FALSE(completed);
}

TEST(EasingTest, CurvesClampTheirEndsAndOvershootWhereTheyShould)
{
	// Halfway through, this curve is already past its target: 1 - 2.70158 * 0.125 + 1.70158 * 0.25
	// is about 1.0877.
	EXPECT_NEAR(Easing::Ease(EaseType::OutBack, 0.0f, 1.0f, 0.5f), 1.0877f, 1e-3f);
	// Runs over the curve types by number, 0 to 30. Curves that overshoot on the way also have to
	// give the exact end values outside the 0 to 1 range.
	for (int type = 0; type < 31; ++type)
	{
		EXPECT_EQ(Easing::Ease(static_cast<EaseType>(type), 0.0f, 10.0f, 1.5f), 10.0f) << type;
		EXPECT_EQ(Easing::Ease(static_cast<EaseType>(type), 0.0f, 10.0f, -1.0f), 0.0f) << type;
		EXPECT_EQ(Easing::Function(static_cast<EaseType>(type))(2.0f, 5.0f, -3.0f), 2.0f) << "t below 0 counts as 0";
	}
	EXPECT_EQ(Easing::Function(EaseType::InElastic)(0.0f, 1.0f, 0.0f), 0.0f);
	EXPECT_EQ(Easing::Function(EaseType::InElastic)(0.0f, 1.0f, 1.0f), 1.0f);
	EXPECT_NEAR(Easing::Function(EaseType::InOutSine)(0.0f, 1.0f, 0.25f), (1.0f - std::cos(0.25f * 3.14159265f)) / 2.0f,
	            1e-5f);
	// At 0.5 the curve is in its second arc, which runs from 1 / 2.75 to 2 / 2.75, and the value
	// is about 0.7656.
	EXPECT_NEAR(Easing::Function(EaseType::OutBounce)(0.0f, 1.0f, 0.5f),
	            7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.0f) + 0.75f, 1e-5f);

	const Engine::AnimationCurve linear = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
	EXPECT_NEAR(Easing::Ease(linear, 2.0f, 4.0f, 0.5f), 3.0f, 1e-5f);
	// At the middle the three points weigh 0.25, 0.5 and 0.25. That gives x = 0.5 * 1 + 0.25 * 2 =
	// 1 and y = 0.5 * 2 = 1, so the curve reaches half the height of its control point.
	const Engine::Vector3 middle = Easing::Bezier(EaseType::Linear, {0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f);
	EXPECT_NEAR(middle.x, 1.0f, 1e-5f);
	EXPECT_NEAR(middle.y, 1.0f, 1e-5f);
}
