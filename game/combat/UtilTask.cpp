/*
 * Cancels a source before dropping it, so routines holding its token can see that they are over.
 */
#include "game/combat/UtilTask.h"

Engine::CancellationToken UtilTask::Refresh(std::optional<Engine::CancellationTokenSource>& source)
{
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
