/*
 * Keeps game, unscaled, fixed and real time as running sums. Each frame starts with BeginFrame,
 * then NextFixedStep is called until it returns false; while a step is open, DeltaTime and
 * GameTime answer for that step instead of the frame.
 */
#include "engine/Time.h"

#include <algorithm>
#include <ctime>

namespace Engine
{

namespace
{
double BootSeconds()
{
	timespec now{};
	clock_gettime(CLOCK_BOOTTIME, &now);
	return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
} // namespace

float Time::DeltaTime()
{
	return s_inFixedStep ? kFixedDeltaTime : s_deltaTime;
}

double Time::GameTime()
{
	return s_inFixedStep ? s_fixedTime : s_time;
}

void Time::SetTimeScale(float scale)
{
	s_timeScale = std::max(0.0f, scale);
}

double Time::RealtimeSinceStartup()
{
	if (s_bootClock)
		return BootSeconds() - s_bootStart;
	return s_simulatedRealTime + s_backgroundTime;
}

double Time::WallClockSeconds()
{
	return BootSeconds();
}

void Time::UseBootClock(bool useBootClock)
{
	s_bootClock = useBootClock;
	// Backdates the start so that real time carries on: with 5 s simulated, 2 s in the background
	// and a boot clock at 100, the start is 93 and the reading 7.
	s_bootStart = BootSeconds() - s_simulatedRealTime - s_backgroundTime;
}

void Time::BeginFrame(double unscaledDelta)
{
	const double clamped = std::clamp(unscaledDelta, 0.0, static_cast<double>(kMaximumDeltaTime));
	++s_frameCount;
	s_unscaledDelta = static_cast<float>(clamped);
	s_deltaTime = static_cast<float>(clamped * s_timeScale);
	s_unscaledTime += clamped;
	s_time += s_deltaTime;
	// Real time takes the unclamped delta, so a 2 s stall counts in full here.
	s_simulatedRealTime += unscaledDelta;
}

bool Time::NextFixedStep()
{
	// Steps catch game time up; a small tolerance keeps float noise from dropping a step.
	if (s_timeScale <= 0.0f || s_fixedTime + kFixedDeltaTime > s_time + 1e-7)
	{
		s_inFixedStep = false;
		return false;
	}
	s_fixedTime += kFixedDeltaTime;
	s_inFixedStep = true;
	return true;
}

void Time::Reset()
{
	s_timeScale = 1.0f;
	s_deltaTime = s_unscaledDelta = 0.0f;
	s_time = s_unscaledTime = s_fixedTime = s_simulatedRealTime = s_backgroundTime = 0.0;
	s_frameCount = 0;
	s_inFixedStep = false;
	s_bootStart = BootSeconds();
}

} // namespace Engine
