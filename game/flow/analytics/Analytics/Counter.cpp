/*
 * Keeps the remaining milestones in descending order, so taking the smallest is a cheap pop from
 * the end.
 */
#include "game/flow/analytics/Analytics/Counter.h"

namespace Analytics
{

Counter::Counter(int unit, int minInclude, int maxExclude)
{
	const int n = unit > 0 ? (maxExclude - minInclude) / unit : 0;
	// With unit 10 from 10 to 40, n is 3 and the list becomes 30, 20, 10.
	for (int i = n - 1; i >= 0; --i)
		m_counts.push_back(minInclude + i * unit);
}

bool Counter::Count(int value, int& count)
{
	// One milestone goes per call: a value of 35 gives 10, then 20, then 30 on repeated calls.
	if (m_counts.empty() || value < m_counts.back())
	{
		count = 0;
		return false;
	}
	count = m_counts.back();
	m_counts.pop_back();
	return true;
}

void Counter::Remove()
{
	if (!m_counts.empty())
		m_counts.pop_back();
}

} // namespace Analytics
