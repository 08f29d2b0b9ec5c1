#pragma once

#include "game/flow/run/BaseEventMessage.h"

/// Experience gained, for the message bus; nothing in the game sends it.
class GetExp : public BaseEventMessage
{
public:
	explicit GetExp(int amount) : amount(amount) {}

	int amount = 0;
};
