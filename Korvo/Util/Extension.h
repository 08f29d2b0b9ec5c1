#pragma once

#include <algorithm>
#include <vector>

namespace R
{

class Extension
{
public:
	/// Removes the last item equal to item; true when one was removed.
	template <typename T> static bool RemoveInverse(std::vector<T>& list, const T& item)
	{
		const auto found = std::find(list.rbegin(), list.rend(), item);
		if (found == list.rend())
			return false;
		list.erase(std::next(found).base());
		return true;
	}
};

} // namespace R
