#pragma once

#include <functional>
#include <utility>
#include <vector>

class UnitActor;

/// A multicast event of a unit: handlers are added and removed by the id Add returns, and a
/// handler may add or remove handlers (itself included) while the event is raised. Handlers added
/// during a raise first hear the next one.
class UnitEvent
{
public:
	using Handler = std::function<void(UnitActor*)>;

	int Add(Handler handler)
	{
		m_handlers.push_back({++m_lastId, std::move(handler)});
		return m_lastId;
	}
	void Remove(int id)
	{
		std::erase_if(m_handlers, [id](const Entry& entry) { return entry.id == id; });
	}
	void Clear() { m_handlers.clear(); }
	bool IsEmpty() const { return m_handlers.empty(); }
	int Count() const { return static_cast<int>(m_handlers.size()); }

	void Invoke(UnitActor* unit) const
	{
		// A copy, so that the handlers can change the list.
		const std::vector<Entry> handlers = m_handlers;
		for (const Entry& entry : handlers)
			if (IsListed(entry.id))
				entry.handler(unit);
	}

private:
	struct Entry
	{
		int id;
		Handler handler;
	};
	bool IsListed(int id) const
	{
		for (const Entry& entry : m_handlers)
			if (entry.id == id)
				return true;
		return false;
	}

	std::vector<Entry> m_handlers;
	int m_lastId = 0;
};
