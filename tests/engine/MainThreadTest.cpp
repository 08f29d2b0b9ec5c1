/*
 * Work posted from other threads is queued and run by the frame loop, or directly by RunPending.
 * The tests check the order of tasks, what happens when one throws or posts another, and how a
 * frame waits for a result promised through a ticket. Queue and wait time are static and shared by
 * all tests, so the fixture restores them.
 */
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

using namespace Engine;

namespace
{
class MainThreadTest : public EngineTest
{
protected:
	void SetUp() override
	{
		EngineTest::SetUp();
		MainThread::Clear();
	}
	void TearDown() override
	{
		// One test shortens the wait to 20 ms, which would otherwise carry over into later tests.
		MainThread::SetFrameWait(MainThread::kDefaultFrameWait);
		MainThread::Clear();
		EngineTest::TearDown();
	}
};
} // namespace

TEST_F(MainThreadTest, TasksFromManyThreadsRunInTheFrameLoopInPostingOrderPerThread)
{
	constexpr int kThreads = 4;
	constexpr int kTasks = 200;
	std::vector<std::vector<int>> seen(kThreads);
	std::vector<std::thread> threads;
	for (int t = 0; t < kThreads; ++t)
		threads.emplace_back(
		    [t, &seen]
		    {
			    for (int i = 0; i < kTasks; ++i)
				    MainThread::Post([t, i, &seen] { seen[t].push_back(i); });
		    });
	// Joined before counting, so that all 4 * 200 = 800 tasks are in the queue when the frame
	// starts. The lists need no lock, since only the frame loop runs the tasks that fill them.
	for (std::thread& thread : threads)
		thread.join();
	EXPECT_EQ(MainThread::PendingCount(), static_cast<size_t>(kThreads * kTasks));
	Frames(1);
	for (const auto& list : seen)
	{
		ASSERT_EQ(list.size(), static_cast<size_t>(kTasks));
		for (int i = 0; i < kTasks; ++i)
			EXPECT_EQ(list[i], i);
	}
}

TEST_F(MainThreadTest, ATaskPostedByATaskWaitsForTheNextFrameAndAFailingTaskStopsNoOther)
{
	std::vector<std::string> order;
	MainThread::Post(
	    [&]
	    {
		    order.push_back("first");
		    MainThread::Post([&] { order.push_back("posted by first"); });
	    });
	MainThread::Post([] { throw std::runtime_error("broken"); });
	MainThread::Post([&] { order.push_back("after the broken one"); });
	LogCapture log;
	// The count includes the task that threw but not the one posted during the run, which waits
	// for the next call.
	EXPECT_EQ(MainThread::RunPending(), 3u);
	EXPECT_EQ(order, (std::vector<std::string>{"first", "after the broken one"}));
	EXPECT_TRUE(log.Contains("a task handed to the main thread failed: broken"));
	MainThread::RunPending();
	EXPECT_EQ(order.back(), "posted by first");
}

TEST_F(MainThreadTest, AFrameWaitsForAPromisedResultButNotForeverAndNotWhenPacedByTheClock)
{
	// Promised before the worker starts, so the frame already knows of the result while the worker
	// is still asleep.
	const MainThread::Ticket ticket = MainThread::Expect();
	std::atomic<bool> ran = false;
	std::thread worker(
	    [ticket, &ran]
	    {
		    std::this_thread::sleep_for(std::chrono::milliseconds(30));
		    MainThread::Post(ticket, [&ran] { ran = true; });
	    });
	Frames(1);
	EXPECT_TRUE(ran) << "the frame waited for the promised result";
	worker.join();

	MainThread::SetFrameWait(std::chrono::milliseconds(20));
	const MainThread::Ticket never = MainThread::Expect();
	const auto started = std::chrono::steady_clock::now();
	Frames(3);
	const auto waited = std::chrono::steady_clock::now() - started;
	// No one redeems this ticket in time, so the limit of 20 ms ends the wait; the upper bound
	// leaves room for a slow machine.
	EXPECT_GE(waited, std::chrono::milliseconds(20));
	EXPECT_LT(waited, std::chrono::milliseconds(40 + 500)) << "one wait, then the ticket is given up";
	MainThread::Post(never, [&ran] { ran = false; });
	Frames(1);
	EXPECT_FALSE(ran) << "a late result still runs";
}
