/*
 * Pads through LogText, so 42 becomes 0042.
 */
#include "game/flow/analytics/IntString.h"

#include "game/flow/analytics/LogText.h"

std::string IntString::STRING(int i)
{
	return LogText::Padded(i, 4);
}
