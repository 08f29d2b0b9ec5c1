/*
 * Cuts the time to whole seconds and asks the second counter only when the first has nothing to
 * report.
 */
#include "game/flow/analytics/MilestoneSession.h"

bool MilestoneSession::NextMilestone(float seconds, int& milestone)
{
	const int whole = static_cast<int>(seconds);
	return m_counter1.Count(whole, milestone) || m_counter2.Count(whole, milestone);
}
