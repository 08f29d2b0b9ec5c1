#pragma once

namespace Engine
{

/// Measures seconds of real time (Time::RealtimeSinceStartup, which keeps counting while the
/// application is in the background) while it runs; stopping keeps what it measured so far.
class Stopwatch
{
public:
	void Start();
	void Stop();
	/// Stopped at 0.
	void Reset();
	/// At 0 and running.
	void Restart();
	bool IsRunning() const { return m_running; }
	double ElapsedSeconds() const;

private:
	double m_accumulated = 0.0;
	double m_startedAt = 0.0;
	bool m_running = false;
};

} // namespace Engine
