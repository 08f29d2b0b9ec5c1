#include "game/flow/IntString.h"

#include "game/flow/LogText.h"

std::string IntString::STRING(int i)
{
	return LogText::Padded(i, 4);
}
