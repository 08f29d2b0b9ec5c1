#pragma once

#include <cstdint>

namespace Engine
{

/// The engine's clocks. Game time follows the time scale; unscaled time does not; real time counts
/// from start-up and keeps counting while the application is in the background.
class Time
{
public:
	static constexpr float kFixedDeltaTime = 0.02f;
	/// A long frame (a stall, a breakpoint) advances game time by at most this much.
	static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

	/// Scaled seconds of this frame, or the fixed step inside a physics step.
	static float DeltaTime();
	static float UnscaledDeltaTime() { return s_unscaledDelta; }
	static float FixedDeltaTime() { return kFixedDeltaTime; }
	/// Scaled seconds since start; inside a physics step, the time of that step.
	static double GameTime();
	static double UnscaledTime() { return s_unscaledTime; }
	static double FixedTime() { return s_fixedTime; }
	static float TimeScale() { return s_timeScale; }
	static void SetTimeScale(float scale);
	static int64_t FrameCount() { return s_frameCount; }
	static double RealtimeSinceStartup();
	/// Seconds of the machine's clock (counting through suspend), whatever the frames simulate:
	/// for waits on things outside the game, such as a service answering.
	static double WallClockSeconds();
	static bool InFixedStep() { return s_inFixedStep; }

	/// Real time from the boot clock (a window) or from the simulated frames (headless, tests).
	static void UseBootClock(bool useBootClock);
	static bool UsesBootClock() { return s_bootClock; }
	/// Moves the simulated real-time clock on without frames, as time spent in the background.
	static void AddBackgroundTime(double seconds) { s_backgroundTime += seconds; }

	// Driven by the application loop.
	static void BeginFrame(double unscaledDelta);
	/// True while another fixed step is due in this frame; advances the fixed clock when it is.
	static bool NextFixedStep();
	static void EndFixedSteps() { s_inFixedStep = false; }
	static void Reset();

private:
	static inline float s_timeScale = 1.0f;
	static inline float s_deltaTime = 0.0f;
	static inline float s_unscaledDelta = 0.0f;
	static inline double s_time = 0.0;
	static inline double s_unscaledTime = 0.0;
	static inline double s_fixedTime = 0.0;
	static inline double s_simulatedRealTime = 0.0;
	static inline double s_backgroundTime = 0.0;
	static inline double s_bootStart = 0.0;
	static inline int64_t s_frameCount = 0;
	static inline bool s_inFixedStep = false;
	static inline bool s_bootClock = false;
};

} // namespace Engine
