/*
 * Runs two stopwatches from a common start and lets Pause touch just one of them. The shared
 * offset is added on reading, so changing it shifts running clocks at once.
 */
#include "game/flow/analytics/Analytics/Time.h"

namespace Analytics
{

Time& Time::Start()
{
	m_pausable.Restart();
	m_nonPausable.Restart();
	return *this;
}

void Time::Pause(bool pause)
{
	if (pause)
		m_pausable.Stop();
	else
		m_pausable.Start();
}

float Time::Screentime() const
{
	return s_offset + static_cast<float>(m_pausable.ElapsedSeconds());
}

float Time::Realtime() const
{
	return s_offset + static_cast<float>(m_nonPausable.ElapsedSeconds());
}

} // namespace Analytics
