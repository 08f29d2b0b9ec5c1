#pragma once

#include <optional>

#include "engine/CancellationToken.h"
#include "engine/Routine.h"

/// Cancellation of async routines kept by their owner in one source field, and their waits.
class UtilTask
{
public:
	/// Cancels the running source, if any, stores a new one and returns its token.
	static Engine::CancellationToken Refresh(std::optional<Engine::CancellationTokenSource>& source);
	/// Cancels the running source, if any, and clears it.
	static void Cancel(std::optional<Engine::CancellationTokenSource>& source);
	/// Whole milliseconds of a time in seconds, worked out in single precision as the tables hold
	/// it (0.03 s is 30 ms) and truncated; never below 0.
	static int Milliseconds(float seconds);
	/// A wait of that many milliseconds of game time.
	static Engine::WaitFor WaitMilliseconds(int milliseconds) { return Engine::WaitSeconds(milliseconds / 1000.0); }
};
