#include "engine/Stopwatch.h"

#include <algorithm>

#include "engine/Time.h"

namespace Engine
{

void Stopwatch::Start()
{
	if (m_running)
		return;
	m_startedAt = Time::RealtimeSinceStartup();
	m_running = true;
}

void Stopwatch::Stop()
{
	if (!m_running)
		return;
	m_accumulated = ElapsedSeconds();
	m_running = false;
}

void Stopwatch::Reset()
{
	m_accumulated = 0.0;
	m_running = false;
}

void Stopwatch::Restart()
{
	Reset();
	Start();
}

double Stopwatch::ElapsedSeconds() const
{
	if (!m_running)
		return m_accumulated;
	// The clocks start again from 0 when the engine is reset (tests); a span never goes negative.
	return m_accumulated + std::max(0.0, Time::RealtimeSinceStartup() - m_startedAt);
}

} // namespace Engine
