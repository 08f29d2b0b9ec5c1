#pragma once

#include <string>

#include "engine/platform/AnalyticsParameter.h"

/// One parameter of an analytics event: a name and a value that is a text, a 64-bit integer or a
/// double. No other kind can be made, so no output module ever meets one it cannot send.
class ILogEventParam
{
public:
	virtual ~ILogEventParam() = default;
	virtual const std::string& Name() const = 0;
	/// The value as one of the three kinds.
	virtual Engine::AnalyticsValue Variant() const = 0;
};
