#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Korvo::UI
{

/// A callback without arguments that can hold several functions, run in the order they were
/// added. Empty (unset) when it holds none.
class PopupCallback
{
public:
	using Function = std::function<void()>;

	PopupCallback() = default;
	PopupCallback(Function function) { Add(std::move(function)); }

	/// Adds a function after the others; an empty one is ignored.
	void Add(Function function)
	{
		if (function)
			m_functions.push_back(std::move(function));
	}
	/// Replaces everything with `function`; an empty one clears it.
	void Set(Function function)
	{
		m_functions.clear();
		Add(std::move(function));
	}
	void Clear() { m_functions.clear(); }
	bool IsSet() const { return !m_functions.empty(); }
	explicit operator bool() const { return IsSet(); }

	/// Runs every function in order (a copy: functions added meanwhile run from the next call).
	void Invoke() const
	{
		const auto functions = m_functions;
		for (const Function& function : functions)
			function();
	}

private:
	std::vector<Function> m_functions;
};

} // namespace Korvo::UI
