#pragma once

/// The funnel clock: two moments on the real-time clock since the application started (it keeps
/// counting in the background and ignores the time scale), held in memory for the process.
class VolatileData
{
public:
	/// Seconds since start-up when the funnel clock started, and of the last funnel step; 0 until
	/// Initialize.
	static double LOG_START_TIMESTAMP() { return s_logStartTimestamp; }
	static double LOG_TIMESTAMP() { return s_logTimestamp; }

	/// Starts the funnel clock now.
	static void Initialize();
	/// Marks a funnel step now.
	static void UpdateLogTimestamp();
	/// Seconds since the funnel clock started and since the last funnel step.
	static float LogStartTimespan();
	static float LogTimespan();

private:
	// Doubles: single precision would lose milliseconds after a day of uptime.
	static inline double s_logStartTimestamp = 0.0;
	static inline double s_logTimestamp = 0.0;
};
