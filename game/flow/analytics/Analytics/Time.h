#pragma once

#include "engine/Stopwatch.h"

namespace Analytics
{

/// A pair of play clocks: screen time, which stands still while the application is paused, and
/// real time, which never does (it also counts while the application is in the background).
class Time
{
public:
	/// Resets and starts both clocks.
	Time& Start();
	/// True stops the screen time; false lets it run on from where it stood. Real time goes on.
	void Pause(bool pause);
	float Screentime() const;
	float Realtime() const;

	/// Added to every clock's screen and real time.
	static float Offset() { return s_offset; }
	static void SetOffset(float offset) { s_offset = offset; }

private:
	static inline float s_offset = 0.0f;
	Engine::Stopwatch m_pausable;
	Engine::Stopwatch m_nonPausable;
};

} // namespace Analytics
