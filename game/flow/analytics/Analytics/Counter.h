#pragma once

#include <vector>

namespace Analytics
{

/// Milestones to report once each, smallest first: `unit` apart from `minInclude` up to, not
/// including, `maxExclude`.
class Counter
{
public:
	Counter(int unit, int minInclude, int maxExclude);

	/// When `value` has reached the smallest milestone left: takes it off and gives it in `count`.
	/// Otherwise (or when none are left) `count` is 0 and the answer false.
	bool Count(int value, int& count);
	/// Takes the smallest milestone off.
	void Remove();
	const std::vector<int>& Counts() const { return m_counts; }

private:
	/// Descending, the smallest at the end.
	std::vector<int> m_counts;
};

} // namespace Analytics
