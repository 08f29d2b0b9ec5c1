/*
 * Drives coroutines frame by frame and compares the steps they record with the order expected. A
 * routine runs inside StartCoroutine up to its first wait; after that, Frames moves time on and
 * the scheduler resumes it when its wait is over. The tests cover the kinds of wait, nesting,
 * errors, and the ways a routine ends early: by handle, with its object, or through a cancellation
 * token.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"

using namespace Engine;

namespace
{
class Host : public Component
{
};

class RoutineTest : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		object = GameObject::Create("host");
		host = object->AddComponent<Host>();
	}
	GameObject* object = nullptr;
	Host* host = nullptr;
	std::vector<std::string> steps;
};

// Records count steps with a wait after each, then "end", so a full run leaves count + 1 entries.
// The vector is held by reference and must outlive the routine.
Routine Steps(std::vector<std::string>& steps, WaitFor wait, int count)
{
	for (int i = 0; i < count; ++i)
	{
		steps.push_back("step" + std::to_string(i));
		co_await wait;
	}
	steps.push_back("end");
}
} // namespace

TEST_F(RoutineTest, RunsEagerlyToTheFirstWaitThenOncePerFrame)
{
	RoutineHandle handle = host->StartCoroutine(Steps(steps, WaitFrame(), 2));
	EXPECT_EQ(steps, (std::vector<std::string>{"step0"}));
	EXPECT_TRUE(handle.IsRunning());
	Frames(1);
	EXPECT_EQ(steps.size(), 2u);
	Frames(1);
	EXPECT_EQ(steps.back(), "end");
	EXPECT_FALSE(handle.IsRunning());
	EXPECT_EQ(RoutineScheduler::Instance().RunningCount(), 0u);
}

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot)
{
	host->StartCoroutine(Steps(steps, WaitSeconds(0.5), 1));
	std::vector<std::string> real;
	host->StartCoroutine(Steps(real, WaitRealSeconds(0.5), 1));
	// Both routines recorded step0 inside StartCoroutine, so only their waits are affected by the
	// stopped clock. The frame counts place half a second between 29 and 31 default frames; 40 are
	// more than enough for the real-time wait.
	Time::SetTimeScale(0.0f);
	Frames(40);
	EXPECT_EQ(steps.size(), 1u) << "game time is stopped";
	EXPECT_EQ(real.back(), "end");
	Time::SetTimeScale(1.0f);
	Frames(29);
	EXPECT_EQ(steps.size(), 1u);
	Frames(2);
	EXPECT_EQ(steps.back(), "end");
}

TEST_F(RoutineTest, StopsByHandleOnDeactivationAndOnDestroy)
{
	RoutineHandle byHandle = host->StartCoroutine(Steps(steps, WaitFrame(), 100));
	host->StopCoroutine(byHandle);
	EXPECT_FALSE(byHandle.IsRunning());

	RoutineHandle byDeactivation = host->StartCoroutine(Steps(steps, WaitFrame(), 100));
	object->SetActive(false);
	EXPECT_FALSE(byDeactivation.IsRunning());
	// The object must be active again before the next start, since an inactive one refuses
	// routines.
	object->SetActive(true);

	RoutineHandle byDestroy = host->StartCoroutine(Steps(steps, WaitFrame(), 100));
	GameObject::Destroy(object);
	Frames(1);
	EXPECT_FALSE(byDestroy.IsRunning());
	EXPECT_EQ(RoutineScheduler::Instance().RunningCount(), 0u);
}

TEST_F(RoutineTest, RefusedOnInactiveObject)
{
	object->SetActive(false);
	LogCapture log;
	EXPECT_FALSE(host->StartCoroutine(Steps(steps, WaitFrame(), 3)).IsRunning());
	EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(RoutineTest, NestedRoutineRunsAsAStepAndStopsWithItsParent)
{
	auto parent = [](std::vector<std::string>& out) -> Routine {
		out.push_back("before");
		co_await Steps(out, WaitFrame(), 2);
		out.push_back("after");
	};
	RoutineHandle handle = host->StartCoroutine(parent(steps));
	// The start records "before" and "step0", the first frame "step1", the second both "end" and
	// "after": the parent goes on in the frame its nested routine finishes. The third frame is
	// spare.
	Frames(3);
	EXPECT_EQ(steps, (std::vector<std::string>{"before", "step0", "step1", "end", "after"}));
	EXPECT_FALSE(handle.IsRunning());

	steps.clear();
	handle = host->StartCoroutine(parent(steps));
	host->StopCoroutine(handle);
	Frames(3);
	EXPECT_EQ(steps, (std::vector<std::string>{"before", "step0"}));
}

TEST_F(RoutineTest, ErrorIsLoggedAndEndsOnlyThatRoutine)
{
	auto failing = []() -> Routine {
		co_await WaitFrame();
		throw std::runtime_error("boom");
	};
	auto outer = [&failing](std::vector<std::string>& out) -> Routine {
		co_await failing();
		out.push_back("not reached");
	};
	LogCapture log;
	host->StartCoroutine(outer(steps));
	host->StartCoroutine(Steps(steps, WaitFrame(), 1));
	Frames(2);
	// The exception passes from the nested routine to the outer one, yet it is logged once, and
	// the outer routine ends without its last step.
	EXPECT_EQ(log.Count("boom"), 1);
	EXPECT_EQ(steps, (std::vector<std::string>{"step0", "end"}));
}

TEST_F(RoutineTest, PredicateFixedStepAndCancellation)
{
	bool flag = false;
	// A coroutine lambda reads its captures from the closure object, not from a copy in its frame,
	// so the closure must be a named local that lives until the routine is done.
	auto waiter = [&flag](std::vector<std::string>& out) -> Routine {
		co_await WaitUntil([&flag] { return flag; });
		out.push_back("flag");
		co_await WaitFixedStep();
		out.push_back("fixed");
	};
	host->StartCoroutine(waiter(steps));
	Frames(2);
	EXPECT_TRUE(steps.empty());
	flag = true;
	Frames(1, 0.01);
	EXPECT_EQ(steps, (std::vector<std::string>{"flag"}));
	Frames(1, 0.01);
	EXPECT_EQ(steps.size(), 1u) << "no physics step was due";
	Frames(1, 0.02);
	EXPECT_EQ(steps.back(), "fixed");

	CancellationTokenSource source;
	std::vector<std::string> task;
	RoutineHandle unowned = Steps(task, WaitFrame(), 10).Forget(source.Token());
	Frames(2);
	source.Cancel();
	Frames(1);
	EXPECT_FALSE(unowned.IsRunning());
	// One step at the start and one in each of two frames make three; the cancelled routine adds
	// none in the last frame.
	EXPECT_EQ(task.size(), 3u);
}

TEST_F(RoutineTest, RoutineMayStopItself)
{
	RoutineHandle self;
	auto routine = [this, &self]() -> Routine {
		// The handle is assigned only when StartCoroutine returns, and the body starts running
		// before that. This first wait ensures that self is set when it is used, which is also why
		// it is captured by reference.
		co_await WaitFrame();
		host->StopCoroutine(self);
		steps.push_back("still runs to its next wait");
		co_await WaitFrame();
		steps.push_back("never");
	};
	self = host->StartCoroutine(routine());
	Frames(3);
	EXPECT_EQ(steps, (std::vector<std::string>{"still runs to its next wait"}));
	EXPECT_FALSE(self.IsRunning());
}
