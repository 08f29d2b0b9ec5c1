/*
 * Swaps and ends cancellation sources in place, and turns seconds into whole milliseconds.
 */
#include "game/combat/common/UtilTask.h"

#include <algorithm>

#include "engine/math/Mathf.h"

Engine::CancellationToken UtilTask::Refresh(std::optional<Engine::CancellationTokenSource>& source)
{
	// Cancelled before it is replaced, so a routine still holding the old token sees the request
	// and stops.
	Cancel(source);
	source.emplace();
	return source->Token();
}

void UtilTask::Cancel(std::optional<Engine::CancellationTokenSource>& source)
{
	if (source)
		source->Cancel();
	source.reset();
}

int UtilTask::Milliseconds(float seconds)
{
	const float milliseconds = seconds * 1000.0f;
	return std::max(0, Engine::Mathf::SaturatingToInt(milliseconds));
}
