#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <unordered_set>

namespace Korvo
{

/// A pool of plain objects of one class, handed out and taken back as shared handles. No
/// capacity and no preload: Get makes a new T (parameterless constructor) when none is queued.
/// Main thread in practice; the queue is locked anyway.
///
/// An object returned while it is already queued is refused, so that two later Gets can never
/// hand out the same object to two users.
template <typename T> class ObjectPool
{
public:
	/// The oldest queued object, or a new one when the queue is empty (the new one is not
	/// recorded anywhere until it is returned).
	std::shared_ptr<T> Get()
	{
		{
			std::lock_guard lock(m_mutex);
			if (!m_queue.empty())
			{
				std::shared_ptr<T> item = std::move(m_queue.front());
				m_queue.pop_front();
				m_queued.erase(item.get());
				return item;
			}
		}
		return std::make_shared<T>();
	}

	/// Queues the object for a later Get; null, and an object already queued, are ignored.
	/// Returns whether it was queued.
	bool Return(std::shared_ptr<T> item)
	{
		if (!item)
			return false;
		std::lock_guard lock(m_mutex);
		if (!m_queued.insert(item.get()).second)
			return false;
		m_queue.push_back(std::move(item));
		return true;
	}

	/// The number of queued objects.
	int Count() const
	{
		std::lock_guard lock(m_mutex);
		return static_cast<int>(m_queue.size());
	}

private:
	mutable std::mutex m_mutex;
	std::deque<std::shared_ptr<T>> m_queue;
	std::unordered_set<const T*> m_queued;
};

} // namespace Korvo
