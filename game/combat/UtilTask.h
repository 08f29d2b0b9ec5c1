#pragma once

#include <optional>

#include "engine/CancellationToken.h"

/// Cancellation of async routines kept by their owner in one source field.
class UtilTask
{
public:
	/// Cancels the running source, if any, stores a new one and returns its token.
	static Engine::CancellationToken Refresh(std::optional<Engine::CancellationTokenSource>& source);
	/// Cancels the running source, if any, and clears it.
	static void Cancel(std::optional<Engine::CancellationTokenSource>& source);
};
