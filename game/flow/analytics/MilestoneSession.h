#pragma once

#include "engine/Component.h"
#include "game/flow/analytics/Analytics/Counter.h"

/// Reports how long something first lasted: every 10 s for the first ten minutes, then every
/// 60 s up to an hour, one milestone per frame, the smallest first.
class MilestoneSession : public Engine::Component
{
protected:
	/// The smallest milestone that `seconds` has reached and that was not given before.
	bool NextMilestone(float seconds, int& milestone);

private:
	Analytics::Counter m_counter1{10, 0, 600};
	Analytics::Counter m_counter2{60, 600, 3660};
};
