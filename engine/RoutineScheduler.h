#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace Engine
{

/// Keeps the waiting routines and resumes them at their points of the frame.
class RoutineScheduler
{
public:
	static RoutineScheduler& Instance();

	/// Takes a routine over; `owner` (may be null) ends it when destroyed or deactivated.
	RoutineHandle Adopt(Routine routine, Component* owner, CancellationToken token);
	/// Ends a routine and its nested steps; deferred when it is the one running now.
	void Stop(const std::shared_ptr<RoutineControl>& control);

	void ResumeFixedStep() { ResumeList(kFixedList); }
	/// After the update hooks: frame, time and predicate waits.
	void ResumeFrame() { ResumeList(kFrameList); }
	void ResumeEndOfFrame() { ResumeList(kEndOfFrameList); }

	/// Ends every routine (tests, shutdown).
	void Clear();
	size_t RunningCount() const { return m_roots.size(); }

	// Used by the waits and the promise.
	void Arm(RoutinePromise& promise, const WaitFor& wait);
	void Disarm(RoutinePromise& promise);

private:
	static constexpr int kFrameList = 0;
	static constexpr int kFixedList = 1;
	static constexpr int kEndOfFrameList = 2;
	static int ListOf(WaitKind kind);

	/// A waiting routine and when it is due, side by side: a frame looks at every waiting
	/// routine, most of them not due, and reading each one's frame costs a cache miss.
	struct Waiting
	{
		RoutinePromise* promise;
		WaitKind kind;
		int64_t frame;
		double until;
	};

	static bool IsDue(const Waiting& waiting);
	void ResumeList(int list);
	void Resume(RoutinePromise& leaf);
	void Finish(RoutineControl& control);
	void Compact(int list);

	std::vector<Waiting> m_waiting[3];
	int m_holes[3] = {};
	std::vector<std::shared_ptr<RoutineControl>> m_roots;
};

} // namespace Engine
