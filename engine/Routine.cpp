/*
 * Ties coroutine frames to the scheduler. A wait files its promise there, a nested routine records
 * the one awaiting it as parent, and the end of a routine hands control back to that parent. A
 * Routine owns its frame and destroys it unless the scheduler has taken it over.
 */
#include "engine/Routine.h"

#include <string>

#include "engine/Log.h"
#include "engine/RoutineScheduler.h"

namespace Engine
{

void WaitFor::await_suspend(std::coroutine_handle<RoutinePromise> routine)
{
	RoutineScheduler::Instance().Arm(routine.promise(), *this);
}

Routine& Routine::operator=(Routine&& other) noexcept
{
	if (this != &other)
	{
		if (m_handle)
			m_handle.destroy();
		m_handle = std::exchange(other.m_handle, {});
	}
	return *this;
}

Routine::~Routine()
{
	if (m_handle)
		m_handle.destroy();
}

bool Routine::IsDone() const
{
	return !m_handle || m_handle.promise().done;
}

RoutineHandle Routine::Forget(CancellationToken token)
{
	return RoutineScheduler::Instance().Adopt(std::move(*this), nullptr, std::move(token));
}

void Routine::await_suspend(std::coroutine_handle<RoutinePromise> parent)
{
	// The nested routine is already waiting on its own; when it ends it resumes the parent.
	m_handle.promise().parent = parent;
}

void Routine::await_resume() const
{
	if (m_handle && m_handle.promise().error)
		std::rethrow_exception(m_handle.promise().error);
}

// Returning the parent's handle resumes it directly, and its await_resume rethrows the stored
// error there. An error is logged only when no parent is left to receive it.
std::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> self) noexcept
{
	RoutinePromise& promise = self.promise();
	promise.done = true;
	if (promise.parent)
		return promise.parent;
	if (promise.error)
	{
		try
		{
			std::rethrow_exception(promise.error);
		}
		catch (const std::exception& error)
		{
			Log::Error(std::string("routine ended by an error: ") + error.what());
		}
		catch (...)
		{
			Log::Error("routine ended by an unknown error");
		}
	}
	return std::noop_coroutine();
}

RoutinePromise::~RoutinePromise()
{
	// A frame may be destroyed in the middle of a wait; its entry must go, or the scheduler would
	// resume freed memory.
	RoutineScheduler::Instance().Disarm(*this);
}

RoutinePromise* RoutinePromise::Root()
{
	RoutinePromise* promise = this;
	while (promise->parent)
		promise = &promise->parent.promise();
	return promise;
}

} // namespace Engine
