/*
 * Checks the ease curves by themselves, then tweens, loops and sequences driven by the engine's
 * frames. A test starts a tween on a local value or a transform, lets time pass in frames of 0.1
 * s, and compares the value with what the ease gives at that moment. A tween plays on when the
 * returned handle is dropped, so handles are kept just where a test steers or questions them. The
 * setters capture locals by reference, so a tween must have ended or been killed before frames run
 * beyond the life of those locals.
 */
#include <cmath>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace
{
// Seconds rounds to the nearest frame count instead of cutting off, because 0.3 / 0.1 comes out
// slightly below 3 in doubles and a bare cast would run two frames.
class TweenTest : public EngineTest
{
protected:
	// Frames of 0.1 s, so tween times below are exact multiples.
	static void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / 0.1)), 0.1); }
};

struct EaseCase
{
	Ease ease;
	float t;
	float expected;
};
} // namespace

TEST(EaseTest, EachFamilyMatchesTheClassicCurvesAtChosenTimes)
{
	// The InOut curves are sampled at 0.25 and not at 0.5, where their symmetry puts them all at
	// 0.5 and they could not be told apart. InOutQuad at 0.25 gives 2 * 0.0625 = 0.125. In and Out
	// mirror each other, so their values at 0.5 add up to 1, as 0.234375 and 0.765625 do for
	// bounce. Back and elastic may leave the range 0 to 1.
	const EaseCase cases[] = {
	    {Ease::Linear, 0.25f, 0.25f},
	    {Ease::InSine, 0.5f, 0.2928932f},
	    {Ease::OutSine, 0.5f, 0.7071068f},
	    {Ease::InOutSine, 0.25f, 0.1464466f},
	    {Ease::InQuad, 0.5f, 0.25f},
	    {Ease::OutQuad, 0.5f, 0.75f},
	    {Ease::InOutQuad, 0.25f, 0.125f},
	    {Ease::InCubic, 0.5f, 0.125f},
	    {Ease::OutCubic, 0.5f, 0.875f},
	    {Ease::InOutCubic, 0.25f, 0.0625f},
	    {Ease::InQuart, 0.5f, 0.0625f},
	    {Ease::OutQuart, 0.5f, 0.9375f},
	    {Ease::InOutQuart, 0.25f, 0.03125f},
	    {Ease::InQuint, 0.5f, 0.03125f},
	    {Ease::OutQuint, 0.5f, 0.96875f},
	    {Ease::InOutQuint, 0.25f, 0.015625f},
	    {Ease::InExpo, 0.5f, 0.03125f},
	    {Ease::OutExpo, 0.5f, 0.96875f},
	    {Ease::InOutExpo, 0.25f, 0.015625f},
	    {Ease::InCirc, 0.5f, 0.1339746f},
	    {Ease::OutCirc, 0.5f, 0.8660254f},
	    {Ease::InOutCirc, 0.25f, 0.0669873f},
	    {Ease::InBack, 0.5f, -0.0876975f},
	    {Ease::OutBack, 0.5f, 1.0876975f},
	    {Ease::InOutBack, 0.25f, -0.0996818f},
	    {Ease::InElastic, 0.5f, -0.015625f},
	    {Ease::OutElastic, 0.5f, 1.015625f},
	    {Ease::InOutElastic, 0.25f, 0.0119694f},
	    {Ease::InOutElastic, 0.75f, 0.9880306f},
	    {Ease::InBounce, 0.5f, 0.234375f},
	    {Ease::OutBounce, 0.5f, 0.765625f},
	    {Ease::InOutBounce, 0.25f, 0.1171875f},
	    {Ease::InOutBounce, 0.9f, 0.97f},
	};
	for (const EaseCase& c : cases)
		EXPECT_NEAR(EaseFunction::Evaluate(c.ease, c.t), c.expected, 2e-5f) << "ease " << static_cast<int>(c.ease);
}

TEST(EaseTest, EveryEaseStartsAndEndsExactlyAndClampsTime)
{
	// Relies on InOutBounce being the last enumerator. An ease added after it would not be
	// covered.
	for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e)
	{
		const Ease ease = static_cast<Ease>(e);
		// Exact comparison on purpose: the plain formula 2^(10(t-1)) of InExpo gives about 0.001
		// at time 0, so the ends need handling of their own for a tween to start and land exactly
		// on its values.
		EXPECT_EQ(EaseFunction::Evaluate(ease, 0.0f), 0.0f) << e;
		EXPECT_EQ(EaseFunction::Evaluate(ease, 1.0f), 1.0f) << e;
		EXPECT_EQ(EaseFunction::Evaluate(ease, -1.0f), 0.0f) << e;
		EXPECT_EQ(EaseFunction::Evaluate(ease, 1.5f), 1.0f) << e;
	}
	// A longer elastic period (0.4, phase 0.1) is available to curves that need it.
	EXPECT_NEAR(EaseFunction::Evaluate(Ease::OutElastic, 0.1f, EaseFunction::kDefaultOvershoot, 1.0f, 0.4f), 1.0f,
	            1e-5f);
	EXPECT_EQ(EaseFunction::FromName("InOutBack"), Ease::InOutBack);
	EXPECT_FALSE(EaseFunction::FromName("Wobble"));
}

TEST_F(TweenTest, FloatTweenFollowsItsEaseAndCompletesOnTheEndValue)
{
	float value = 2.0f;
	bool completed = false;
	Tween tween = Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 4.0f, 1.0f)
	                  .SetEase(Ease::InQuad)
	                  .OnComplete([&] { completed = true; });
	// InQuad at half time is 0.25, so the value is 2 + (4 - 2) * 0.25 = 2.5.
	Seconds(0.5);
	EXPECT_NEAR(value, 2.5f, 1e-4f);
	Seconds(0.5);
	EXPECT_FLOAT_EQ(value, 4.0f);
	EXPECT_TRUE(completed);
	EXPECT_FALSE(tween.IsActive()) << "auto-killed once complete";
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad)
{
	float value = 0.0f;
	// No ease is set. At half time OutQuad gives 0.75 where a linear tween would give 0.5.
	Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
	Seconds(0.5);
	EXPECT_NEAR(value, 0.75f, 1e-4f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds)
{
	float value = 0.0f;
	Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
	    .SetEase(Ease::Linear)
	    .SetDelay(0.5f);
	Seconds(0.3);
	EXPECT_EQ(value, 0.0f);
	value = 5.0f; // changed during the delay: the tween starts from here
	// Ten frames in all: 0.5 s of delay and 0.5 s of tween. Had the start been read when the tween
	// was made, the value would now be 5 and not 7.5.
	Seconds(0.7);
	EXPECT_NEAR(value, 7.5f, 1e-4f) << "half way from 5 to 10, 1 s in with 0.5 s of delay";
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement)
{
	struct Case
	{
		LoopType type;
		float at1_5;
		float atEnd;
	};
	// At 1.5 s each kind is half way through its second pass: Restart is at 0.5 again, Yoyo is
	// back down to 0.5, and Incremental has added a full pass, 1 + 0.5. After three passes Yoyo
	// ends at the top because the count is odd, and Incremental ends at 3.
	const Case cases[] = {
	    {LoopType::Restart, 0.5f, 1.0f}, {LoopType::Yoyo, 0.5f, 1.0f}, {LoopType::Incremental, 1.5f, 3.0f}};
	for (const Case& c : cases)
	{
		float value = 0.0f;
		int steps = 0;
		Tweens::FromTo<float>([&](float v) { value = v; }, 0.0f, 1.0f, 1.0f)
		    .SetEase(Ease::Linear)
		    .SetLoops(3, c.type)
		    .OnStepComplete([&] { ++steps; });
		Seconds(1.5);
		EXPECT_NEAR(value, c.at1_5, 1e-4f) << static_cast<int>(c.type);
		Seconds(1.5);
		EXPECT_NEAR(value, c.atEnd, 1e-4f) << static_cast<int>(c.type);
		// The last pass counts as a step too, so three loops give three calls.
		EXPECT_EQ(steps, 3);
		// The setters refer to value and steps of this pass, so no tween may outlive it.
		Tweens::KillAll();
	}
	// Yoyo goes back on the second pass: at 1.25 s it is on its way down.
	float value = 0.0f;
	Tweens::FromTo<float>([&](float v) { value = v; }, 0.0f, 1.0f, 1.0f)
	    .SetEase(Ease::Linear)
	    .SetLoops(-1, LoopType::Yoyo);
	// Twelve frames make 1.2 s, which is 0.2 s into the way back: 1 - 0.2 = 0.8.
	Frames(12, 0.1);
	EXPECT_NEAR(value, 0.8f, 1e-4f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPausedAndScaledOnesWait)
{
	float scaled = 0.0f, unscaled = 0.0f;
	Tweens::FromTo<float>([&](float v) { scaled = v; }, 0.0f, 1.0f, 1.0f).SetEase(Ease::Linear);
	Tweens::FromTo<float>([&](float v) { unscaled = v; }, 0.0f, 1.0f, 1.0f).SetEase(Ease::Linear).SetUnscaledTime();
	Time::SetTimeScale(0.0f);
	Seconds(0.5);
	EXPECT_EQ(scaled, 0.0f);
	EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
	// At double speed 0.2 s of real time moves the scaled tween by 0.4, while the unscaled one
	// goes from 0.5 to 0.7.
	Time::SetTimeScale(2.0f);
	Seconds(0.2);
	EXPECT_NEAR(scaled, 0.4f, 1e-4f);
	EXPECT_NEAR(unscaled, 0.7f, 1e-4f);
}

TEST_F(TweenTest, KillByTargetCompletingOrNotAndTargetDestruction)
{
	GameObject* object = GameObject::Create("target");
	Transform* transform = object->GetTransform();
	TweenShortcuts::Move(transform, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
	Seconds(0.5);
	EXPECT_TRUE(Tweens::IsTweening(transform));
	// Kill returns how many tweens it ended for the target.
	EXPECT_EQ(Tweens::Kill(transform), 1);
	EXPECT_NEAR(transform->GetPosition().x, 5.0f, 1e-4f) << "a plain kill leaves the value where it is";

	bool completed = false;
	TweenShortcuts::Scale(transform, 3.0f, 1.0f).OnComplete([&] { completed = true; });
	Seconds(0.2);
	// With true the tween jumps to its end value and OnComplete is called before Kill returns.
	EXPECT_EQ(Tweens::Kill(transform, true), 1);
	EXPECT_TRUE(completed);
	EXPECT_FLOAT_EQ(transform->GetLocalScale().x, 3.0f) << "a completing kill jumps to the end";

	bool ranOnDeadTarget = false;
	TweenShortcuts::Move(transform, {0, 0, 0}, 1.0f).OnComplete([&] { ranOnDeadTarget = true; });
	GameObject::Destroy(object);
	// Twice the tween's length, so OnComplete would have run by now had the tween gone on without
	// its target.
	Seconds(2.0);
	EXPECT_FALSE(ranOnDeadTarget) << "a tween whose target is gone ends quietly";
	EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
}

TEST_F(TweenTest, KeptTweenRestartsFromTheValuesItFirstRead)
{
	GameObject* object = GameObject::Create("button");
	Transform* transform = object->GetTransform();
	// Without SetAutoKill(false) the tween would be killed on completion and could not simply be
	// restarted.
	Tween press = TweenShortcuts::Scale(transform, 0.5f, 0.1f).SetAutoKill(false).SetEase(Ease::Linear);
	Seconds(0.2);
	EXPECT_FLOAT_EQ(transform->GetLocalScale().x, 0.5f);
	EXPECT_TRUE(press.IsActive());
	// Changed by hand to show that Restart does not read the scale again. It puts the first start
	// value, 1, back at once, without waiting for a frame.
	transform->SetLocalScale({2, 2, 2});
	press.Restart();
	EXPECT_FLOAT_EQ(transform->GetLocalScale().x, 1.0f) << "restarted from the scale it first read";
	Seconds(0.1);
	EXPECT_FLOAT_EQ(transform->GetLocalScale().x, 0.5f);

	// Replaces both ends, so the restart begins at 2 and not at the remembered 1.
	press.ChangeValues(Vector3{2, 2, 2}, Vector3{3, 3, 3}).Restart();
	EXPECT_FLOAT_EQ(transform->GetLocalScale().x, 2.0f) << "a new path for the kept tween";
	Seconds(0.1);
	EXPECT_FLOAT_EQ(transform->GetLocalScale().x, 3.0f);
}

TEST_F(TweenTest, ReplayedTweenPlaysAgainAsIfJustMade)
{
	float value = 0.0f;
	int starts = 0, completions = 0;
	// SetRelative makes 2 an offset from the start and not a target. As Replay reads the start
	// anew, unlike Restart, the value climbs from 0 to 2, then 4, then 6.
	Tween flash = Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 2.0f, 1.0f)
	                  .SetEase(Ease::Linear)
	                  .SetRelative()
	                  .OnStart([&] { ++starts; })
	                  .OnComplete([&] { ++completions; });
	Seconds(1.0);
	EXPECT_FLOAT_EQ(value, 2.0f);
	EXPECT_FALSE(flash.IsActive()) << "auto-killed once complete";

	// Killed and swept: it comes back to the manager, reads its start again and waits a frame.
	ASSERT_TRUE(flash.Replay());
	EXPECT_TRUE(flash.IsActive());
	EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1u);
	EXPECT_FLOAT_EQ(value, 2.0f) << "nothing moves in the frame it is replayed";
	Seconds(0.5);
	EXPECT_NEAR(value, 3.0f, 1e-4f) << "half way from the new start, by the offset as given";
	EXPECT_EQ(starts, 2);

	// Playing, or killed and not yet swept: still one entry, and it starts over.
	flash.Kill(true);
	// The completing kill lands on 2 + 2 = 4 and counts as the second completion.
	EXPECT_FLOAT_EQ(value, 4.0f);
	ASSERT_TRUE(flash.Replay());
	// A second Replay before any frame must not enter the tween in the manager twice.
	ASSERT_TRUE(flash.Replay());
	EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1u);
	Seconds(1.0);
	EXPECT_FLOAT_EQ(value, 6.0f);
	// One from the first run, one from the completing kill and one from the last replay.
	EXPECT_EQ(completions, 3);

	// Ended quietly, in a sequence, or no tween at all: the owner makes a new one.
	Tween none;
	EXPECT_FALSE(none.Replay());
	Tween inner = Tweens::FromTo<float>([&](float v) { value = v; }, 0.0f, 1.0f, 1.0f);
	// Once appended, the tween is driven by its sequence and cannot be replayed separately.
	Tweens::NewSequence().Append(inner);
	EXPECT_FALSE(inner.Replay());
	ASSERT_TRUE(flash.Replay());
	TweenManager::Instance().Reset();
	EXPECT_FALSE(flash.Replay());
	EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
}

TEST_F(TweenTest, SequenceRunsItemsInTurnReadingEachStartWhenReached)
{
	float volume = 1.0f;
	std::vector<std::string> calls;
	// Builds a fade that starts from whatever volume is when the sequence reaches it.
	const auto fade = [&](float to, float seconds) {
		return Tweens::To<float>([&] { return volume; }, [&](float v) { volume = v; }, to, seconds)
		    .SetEase(Ease::Linear);
	};
	// The timeline is: fade out from 0 to 1 s, the switch at 1 s, fade in from 1 to 3 s, and an
	// inserted callback at 0.5 s. Callbacks add no length, so the duration is 3.
	Sequence sequence = Tweens::NewSequence();
	sequence.Append(fade(0.0f, 1.0f))
	    .AppendCallback(
	        [&]
	        {
		        calls.push_back("switch at " + std::to_string(volume));
		        volume = 0.0f;
	        })
	    .Append(fade(1.0f, 2.0f))
	    .InsertCallback(0.5f, [&] { calls.push_back("half"); });
	EXPECT_FLOAT_EQ(sequence.Duration(), 3.0f);
	Seconds(0.5);
	EXPECT_NEAR(volume, 0.5f, 1e-4f);
	// At 2 s the second fade is 1 s into its 2 s. Had it read its start when it was made, with
	// volume at 1, the value would stay at 1.
	Seconds(1.5);
	EXPECT_NEAR(volume, 0.5f, 1e-4f) << "second fade half way";
	Seconds(1.0);
	EXPECT_FLOAT_EQ(volume, 1.0f);
	// "half" comes first although it was added last, because callbacks run by their time. The
	// zeros show that the fade had landed on its end value before the switch ran.
	EXPECT_EQ(calls, (std::vector<std::string>{"half", "switch at 0.000000"}));
	EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, JoinedTweensPlayTogetherAndALongFrameStillPassesEveryStep)
{
	float a = 0.0f, b = 0.0f;
	int callbacks = 0;
	// Join starts its tween together with the one appended before it, so b runs beside a and ends
	// at 0.5 s, while the callback waits for the end of a at 1 s.
	Tweens::NewSequence()
	    .Append(Tweens::FromTo<float>([&](float v) { a = v; }, 0.0f, 1.0f, 1.0f))
	    .Join(Tweens::FromTo<float>([&](float v) { b = v; }, 0.0f, 2.0f, 0.5f))
	    .AppendCallback([&] { ++callbacks; });
	Frames(1, 5.0); // one stall longer than the whole sequence (clamped to a third of a second by the clock)
	Seconds(2.0);
	EXPECT_FLOAT_EQ(a, 1.0f);
	EXPECT_FLOAT_EQ(b, 2.0f);
	EXPECT_EQ(callbacks, 1);
}

TEST_F(TweenTest, CounterReportsWholeNumbersAndEndsOnTheTarget)
{
	std::vector<int> seen;
	Tweens::Counter([&](int v) { seen.push_back(v); }, 0, 100, 0.5f)
	    .SetEase(Ease::Linear)
	    .SetDelay(0.01f)
	    .SetUnscaledTime();
	Time::SetTimeScale(0.0f);
	Seconds(1.0);
	ASSERT_FALSE(seen.empty());
	EXPECT_EQ(seen.back(), 100);
	EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
	// The first frame reaches 0.1 s, leaving 0.09 s after the delay: 0.09 / 0.5 * 100 = 18.
	// Nothing was reported for the delay itself.
	EXPECT_EQ(seen[0], 18) << "0.09 s of 0.5 s after the delay";
}

TEST_F(TweenTest, JumpArcsAndLandsAndPunchReturnsToStart)
{
	GameObject* object = GameObject::Create("text");
	Transform* transform = object->GetTransform();
	// One jump of height 2 within 1 s. With a linear ease x is half way at 0.5 s, just when y is
	// at its top.
	TweenShortcuts::Jump(transform, {4, 0, 0}, 2.0f, 1, 1.0f).SetEase(Ease::Linear);
	Seconds(0.5);
	EXPECT_NEAR(transform->GetPosition().x, 2.0f, 1e-4f);
	EXPECT_NEAR(transform->GetPosition().y, 2.0f, 1e-4f) << "top of the arc half way";
	Seconds(0.5);
	EXPECT_NEAR(transform->GetPosition().y, 0.0f, 1e-5f);
	EXPECT_NEAR(transform->GetPosition().x, 4.0f, 1e-5f);

	transform->SetLocalScale({1, 1, 1});
	// A punch ends where it began, so its swing can be seen only on the way. The largest scale is
	// gathered on the tween's updates and must pass 1.2 before the scale settles at 1 again.
	float largest = 1.0f;
	TweenShortcuts::PunchScale(transform, {0.5f, 0.5f, 0.5f}, 1.0f, 4, 0.5f)
	    .SetEase(Ease::Linear)
	    .OnUpdate([&] { largest = std::max(largest, transform->GetLocalScale().x); });
	Seconds(1.0);
	EXPECT_GT(largest, 1.2f);
	EXPECT_FLOAT_EQ(transform->GetLocalScale().x, 1.0f);
}
