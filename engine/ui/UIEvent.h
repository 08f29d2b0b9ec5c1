#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Engine
{

/// A list of listeners a widget calls (a button's click, a toggle's change). Listeners added or
/// removed while it runs take effect from the next call.
template <typename... Args> class UIEvent
{
public:
	using Listener = std::function<void(Args...)>;

	int AddListener(Listener listener)
	{
		m_listeners.emplace_back(m_nextId, std::move(listener));
		return m_nextId++;
	}
	void RemoveListener(int id)
	{
		std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
	}
	void RemoveAllListeners() { m_listeners.clear(); }
	size_t ListenerCount() const { return m_listeners.size(); }

	void Invoke(Args... args) const
	{
		const auto listeners = m_listeners;
		for (const auto& [id, listener] : listeners)
			if (listener)
				listener(args...);
	}

private:
	std::vector<std::pair<int, Listener>> m_listeners;
	int m_nextId = 1;
};

} // namespace Engine
