#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Engine
{

/// Work handed to the main thread by other threads. The frame loop runs what was posted at the
/// start of every frame, after the pause and resume notices; so a result computed elsewhere is
/// only ever read and written on the main thread.
///
/// Work announced with Expect makes the frame loop wait for its result, for at most the frame
/// wait: headless frames run far faster than any thread answers, and waiting keeps a headless
/// run the same from one run to the next. Windowed runs, paced by the clock, do not wait.
class MainThread
{
public:
	using Ticket = uint64_t;
	static constexpr std::chrono::milliseconds kDefaultFrameWait{2000};

	/// Queues a task for the start of the next frame. Safe from any thread.
	static void Post(std::function<void()> task);
	/// Announces a result that another thread will post with this ticket. Main thread only.
	static Ticket Expect();
	/// Posts the announced result. Safe from any thread.
	static void Post(Ticket ticket, std::function<void()> task);

	/// Waits (up to the frame wait) for the announced results, then runs the tasks posted so far,
	/// in the order they were posted; tasks that these post wait for the next call. Results that
	/// did not come in time are no longer waited for. An error inside a task is logged and the
	/// others still run. Main thread only.
	static size_t RunPending();
	/// How long RunPending waits for announced results; 0 never waits.
	static void SetFrameWait(std::chrono::milliseconds wait);
	static std::chrono::milliseconds FrameWait();
	/// Drops the tasks not yet run and stops waiting for announced results.
	static void Clear();
	static size_t PendingCount();
};

} // namespace Engine
