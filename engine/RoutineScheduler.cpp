/*
 * Keeps suspended coroutines in three wait lists and continues them when their point of the frame
 * comes. Arm files a wait in a list, ResumeList picks out the due ones, and Resume disarms and
 * continues them. m_roots owns the record of each adopted routine until Finish removes it and
 * destroys the coroutine. Promises and records store their own index into these vectors, so code
 * that moves an entry must update that index. Nothing here locks.
 */
#include "engine/RoutineScheduler.h"

#include "engine/Component.h"

#include "engine/Time.h"

namespace Engine
{

RoutineScheduler& RoutineScheduler::Instance()
{
	// Never destroyed: routine frames may outlive static destruction order.
	static RoutineScheduler* scheduler = new RoutineScheduler();
	return *scheduler;
}

int RoutineScheduler::ListOf(WaitKind kind)
{
	switch (kind)
	{
	case WaitKind::FixedStep:
		return kFixedList;
	case WaitKind::EndOfFrame:
		return kEndOfFrameList;
	default:
		return kFrameList;
	}
}

RoutineHandle RoutineScheduler::Adopt(Routine routine, Component* owner, CancellationToken token)
{
	std::coroutine_handle<RoutinePromise> handle = routine.Release();
	if (!handle)
		return {};
	// The routine may have run to its end before it got here; nothing is left to schedule, so the
	// caller gets an empty handle.
	if (handle.promise().done)
	{
		handle.destroy();
		return {};
	}
	auto control = std::make_shared<RoutineControl>();
	control->root = handle;
	control->owner = owner;
	control->hasOwner = owner != nullptr;
	control->token = std::move(token);
	handle.promise().control = control.get();
	control->rootSlot = static_cast<int>(m_roots.size());
	m_roots.push_back(control);
	return RoutineHandle(control);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineControl>& control)
{
	if (!control || !control->root)
		return;
	// A frame must not be destroyed while its code is on the call stack, so Resume finishes the
	// routine once control returns to it.
	if (control->running > 0)
		control->stopRequested = true;
	else
		Finish(*control);
}

void RoutineScheduler::Finish(RoutineControl& control)
{
	const int slot = control.rootSlot;
	if (slot < 0)
		return;
	// Keep the record alive until its frame is gone; destroying the frame may stop other routines.
	std::shared_ptr<RoutineControl> keep = m_roots[slot];
	// The last record fills the gap, so removal costs the same at any position but does not keep
	// the order of m_roots.
	if (slot + 1 != static_cast<int>(m_roots.size()))
	{
		m_roots[slot] = std::move(m_roots.back());
		m_roots[slot]->rootSlot = slot;
	}
	m_roots.pop_back();
	// Cleared before destroy, so that a nested Finish or Resume on this record returns early.
	keep->rootSlot = -1;
	std::coroutine_handle<RoutinePromise> root = std::exchange(keep->root, {});
	root.destroy();
}

void RoutineScheduler::Arm(RoutinePromise& promise, const WaitFor& wait)
{
	Disarm(promise);
	promise.waitKind = wait.kind;
	promise.waitPredicate = wait.predicate;
	double until = 0.0;
	if (wait.kind == WaitKind::Seconds)
		until = Time::GameTime() + wait.seconds;
	else if (wait.kind == WaitKind::RealSeconds)
		until = Time::RealtimeSinceStartup() + wait.seconds;
	auto& list = m_waiting[ListOf(wait.kind)];
	promise.waitSlot = static_cast<int>(list.size());
	list.push_back({&promise, wait.kind, Time::FrameCount(), until});
}

void RoutineScheduler::Disarm(RoutinePromise& promise)
{
	if (promise.waitSlot < 0)
		return;
	const int list = ListOf(promise.waitKind);
	auto& entries = m_waiting[list];
	if (promise.waitSlot < static_cast<int>(entries.size()) && entries[promise.waitSlot].promise == &promise)
	{
		// Only blanks the entry, because erasing it would shift the slots of others and upset a
		// ResumeList pass in progress.
		entries[promise.waitSlot].promise = nullptr;
		++m_holes[list];
	}
	promise.waitSlot = -1;
	promise.waitKind = WaitKind::None;
	promise.waitPredicate = nullptr;
}

// Time waits also need a later frame than the one they were armed in, so WaitSeconds(0) armed in
// frame 10 is due in frame 11 at the earliest. Predicates have no such limit.
bool RoutineScheduler::IsDue(const Waiting& waiting)
{
	const bool laterFrame = Time::FrameCount() > waiting.frame;
	switch (waiting.kind)
	{
	case WaitKind::Frame:
		return laterFrame;
	case WaitKind::Seconds:
		return laterFrame && Time::GameTime() >= waiting.until;
	case WaitKind::RealSeconds:
		return laterFrame && Time::RealtimeSinceStartup() >= waiting.until;
	case WaitKind::Predicate:
		return waiting.promise->waitPredicate();
	case WaitKind::FixedStep:
	case WaitKind::EndOfFrame:
		return true;
	case WaitKind::None:
		break;
	}
	return false;
}

void RoutineScheduler::ResumeList(int list)
{
	// Routines that start waiting during this pass wait for the next one.
	const size_t count = m_waiting[list].size();
	for (size_t i = 0; i < count; ++i)
	{
		// Copied, since a resumed routine may arm a new wait and make the vector reallocate.
		const Waiting waiting = m_waiting[list][i];
		if (waiting.promise && IsDue(waiting))
			Resume(*waiting.promise);
	}
	Compact(list);
}

void RoutineScheduler::Resume(RoutinePromise& leaf)
{
	RoutineControl* control = leaf.Root()->control;
	std::shared_ptr<RoutineControl> keep;
	if (control)
	{
		if (control->rootSlot < 0)
			return;
		keep = control->shared_from_this();
		// An empty owner reads null just like a destroyed one; hasOwner tells the two apart.
		if (control->token.IsCancellationRequested() || (control->hasOwner && !control->owner))
		{
			Finish(*control);
			return;
		}
	}
	// Must come before resume: the routine may arm its next wait there, which a later Disarm would
	// remove.
	Disarm(leaf);
	if (!control)
	{
		std::coroutine_handle<RoutinePromise>::from_promise(leaf).resume();
		return;
	}
	++control->running;
	std::coroutine_handle<RoutinePromise>::from_promise(leaf).resume();
	--control->running;
	// root is null here if the routine was already finished during the resume.
	if (control->root && (control->stopRequested || control->root.promise().done))
		Finish(*control);
}

void RoutineScheduler::Compact(int list)
{
	auto& entries = m_waiting[list];
	// Moving an entry means writing its slot into the routine's frame, a cache miss each: the
	// list is tidied once holes make up a quarter of it, and the passes skip holes meanwhile.
	if (m_holes[list] == 0 || static_cast<size_t>(m_holes[list]) * 4 < entries.size())
		return;
	size_t kept = 0;
	for (const Waiting& waiting : entries)
	{
		if (!waiting.promise)
			continue;
		waiting.promise->waitSlot = static_cast<int>(kept);
		entries[kept++] = waiting;
	}
	entries.resize(kept);
	m_holes[list] = 0;
}

void RoutineScheduler::Clear()
{
	while (!m_roots.empty())
	{
		m_roots.back()->running = 0;
		Finish(*m_roots.back());
	}
}

} // namespace Engine
