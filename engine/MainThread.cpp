/*
 * Carries tasks from any thread to the main thread through one queue guarded by a mutex. Expect
 * hands out a ticket before the work starts, Post with that ticket retires it, and RunPending
 * waits until no ticket is open or the frame wait is over. Tasks run after the lock is released.
 */
#include "engine/MainThread.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <set>
#include <string>

#include "engine/Log.h"

namespace Engine
{

namespace
{
struct Queue
{
	std::mutex mutex;
	std::condition_variable posted;
	std::deque<std::function<void()>> tasks;
	std::set<MainThread::Ticket> expected;
	MainThread::Ticket nextTicket = 1;
	std::chrono::milliseconds frameWait = MainThread::kDefaultFrameWait;
};

// Never destroyed: a worker thread may still post while the process exits.
Queue& State()
{
	static Queue* queue = new Queue();
	return *queue;
}

// Exceptions end here, so one failing task cannot stop the rest of its batch.
void Run(std::function<void()>& task)
{
	try
	{
		task();
	}
	catch (const std::exception& error)
	{
		Log::Error(std::string("a task handed to the main thread failed: ") + error.what());
	}
	catch (...)
	{
		Log::Error("a task handed to the main thread failed");
	}
}
} // namespace

void MainThread::Post(std::function<void()> task)
{
	if (!task)
		return;
	Queue& queue = State();
	const std::lock_guard lock(queue.mutex);
	queue.tasks.push_back(std::move(task));
}

MainThread::Ticket MainThread::Expect()
{
	Queue& queue = State();
	const std::lock_guard lock(queue.mutex);
	const Ticket ticket = queue.nextTicket++;
	queue.expected.insert(ticket);
	return ticket;
}

void MainThread::Post(Ticket ticket, std::function<void()> task)
{
	Queue& queue = State();
	{
		// Ticket and task change under one lock, so a waiter that sees no open ticket also finds
		// the result. An empty task still retires its ticket.
		const std::lock_guard lock(queue.mutex);
		queue.expected.erase(ticket);
		if (task)
			queue.tasks.push_back(std::move(task));
	}
	queue.posted.notify_all();
}

size_t MainThread::RunPending()
{
	std::deque<std::function<void()>> due;
	{
		Queue& queue = State();
		std::unique_lock lock(queue.mutex);
		// After a timeout the tickets are forgotten, or each later frame would wait for them
		// again. A late result is still queued.
		if (!queue.expected.empty() &&
		    !queue.posted.wait_for(lock, queue.frameWait, [&] { return queue.expected.empty(); }))
			queue.expected.clear();
		// Swapping leaves an empty queue for tasks that these tasks post.
		due.swap(queue.tasks);
	}
	for (auto& task : due)
		Run(task);
	return due.size();
}

void MainThread::SetFrameWait(std::chrono::milliseconds wait)
{
	Queue& queue = State();
	const std::lock_guard lock(queue.mutex);
	queue.frameWait = wait;
}

std::chrono::milliseconds MainThread::FrameWait()
{
	Queue& queue = State();
	const std::lock_guard lock(queue.mutex);
	return queue.frameWait;
}

void MainThread::Clear()
{
	Queue& queue = State();
	const std::lock_guard lock(queue.mutex);
	queue.tasks.clear();
	queue.expected.clear();
}

size_t MainThread::PendingCount()
{
	Queue& queue = State();
	const std::lock_guard lock(queue.mutex);
	return queue.tasks.size();
}

} // namespace Engine
