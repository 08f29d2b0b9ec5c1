#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/CancellationToken.h"
#include "engine/Ref.h"

namespace Engine
{

class Component;
struct RoutinePromise;

enum class WaitKind : uint8_t
{
	None,
	Frame,
	Seconds,
	RealSeconds,
	Predicate,
	FixedStep,
	EndOfFrame,
};

/// What a routine waits for; made by the Wait* functions below and awaited with co_await.
struct WaitFor
{
	WaitKind kind = WaitKind::Frame;
	double seconds = 0.0;
	std::function<bool()> predicate;

	bool await_ready() const { return kind == WaitKind::Predicate && predicate(); }
	void await_suspend(std::coroutine_handle<RoutinePromise> routine);
	void await_resume() const noexcept {}
};

/// Resumes after the update hooks of the next frame.
inline WaitFor WaitFrame()
{
	return {WaitKind::Frame};
}
/// Resumes once this many seconds of game time have passed (never while the time scale is 0).
inline WaitFor WaitSeconds(double seconds)
{
	return {WaitKind::Seconds, seconds};
}
/// Resumes once this many seconds of real time have passed, whatever the time scale.
inline WaitFor WaitRealSeconds(double seconds)
{
	return {WaitKind::RealSeconds, seconds};
}
/// Resumes in the next physics step, before the world steps.
inline WaitFor WaitFixedStep()
{
	return {WaitKind::FixedStep};
}
/// Resumes at the end of the frame, after rendering.
inline WaitFor WaitEndOfFrame()
{
	return {WaitKind::EndOfFrame};
}
/// Goes on at once when the predicate holds, else after the first frame update where it does.
/// With GCC 12, a lambda written inside the co_await expression itself must not own anything
/// (a Ref, a shared_ptr, a std::function captured by value): the compiler destroys such a
/// temporary twice. Build the wait first (`WaitFor wait = WaitUntil(...); co_await wait;`), or
/// get it from a function such as WaitDestroyed.
inline WaitFor WaitUntil(std::function<bool()> predicate)
{
	return {WaitKind::Predicate, 0.0, std::move(predicate)};
}
inline WaitFor WaitWhile(std::function<bool()> predicate)
{
	return WaitUntil([predicate = std::move(predicate)] { return !predicate(); });
}
template <typename T> WaitFor WaitDestroyed(Ref<T> object)
{
	return WaitUntil([object] { return !object; });
}

/// Shared record of a started routine; a RoutineHandle watches it.
struct RoutineControl : std::enable_shared_from_this<RoutineControl>
{
	std::coroutine_handle<RoutinePromise> root;
	int rootSlot = -1;
	Ref<Component> owner;
	bool hasOwner = false;
	CancellationToken token;
	int running = 0;
	bool stopRequested = false;
};

/// A started routine, for stopping it or asking whether it still runs.
class RoutineHandle
{
public:
	RoutineHandle() = default;
	explicit RoutineHandle(std::weak_ptr<RoutineControl> control) : m_control(std::move(control)) {}
	bool IsRunning() const { return !m_control.expired(); }
	explicit operator bool() const { return IsRunning(); }
	std::shared_ptr<RoutineControl> Control() const { return m_control.lock(); }

private:
	std::weak_ptr<RoutineControl> m_control;
};

/// A resumable routine (a C++20 coroutine). It runs at once up to its first wait. Start it on a
/// component (Component::StartCoroutine), run it unowned with Forget, or co_await it from
/// another routine as a nested step. An error inside is logged and ends it; nothing is thrown
/// into the frame loop.
class Routine
{
public:
	using promise_type = RoutinePromise;

	Routine() = default;
	explicit Routine(std::coroutine_handle<RoutinePromise> handle) : m_handle(handle) {}
	Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
	Routine& operator=(Routine&& other) noexcept;
	~Routine();

	bool IsDone() const;
	/// Runs on without an owner until it ends or the token is cancelled.
	RoutineHandle Forget(CancellationToken token = {});

	bool await_ready() const { return IsDone(); }
	void await_suspend(std::coroutine_handle<RoutinePromise> parent);
	void await_resume() const;

private:
	friend class RoutineScheduler;
	std::coroutine_handle<RoutinePromise> Release() { return std::exchange(m_handle, {}); }
	std::coroutine_handle<RoutinePromise> m_handle;
};

struct RoutinePromise
{
	struct FinalAwaiter
	{
		bool await_ready() const noexcept { return false; }
		std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> self) noexcept;
		void await_resume() const noexcept {}
	};

	Routine get_return_object() { return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this)); }
	std::suspend_never initial_suspend() const noexcept { return {}; }
	FinalAwaiter final_suspend() const noexcept { return {}; }
	void return_void() const noexcept {}
	void unhandled_exception() { error = std::current_exception(); }
	~RoutinePromise();

	RoutinePromise* Root();

	std::coroutine_handle<RoutinePromise> parent;
	RoutineControl* control = nullptr;
	std::exception_ptr error;
	bool done = false;

	// What it waits for, while it waits; the scheduler's list keeps when it is due.
	WaitKind waitKind = WaitKind::None;
	std::function<bool()> waitPredicate;
	int waitSlot = -1;
};

} // namespace Engine
