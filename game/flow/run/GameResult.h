#pragma once

#include <string>

#include "game/flow/run/BaseEventMessage.h"

/// The result of a game for the message bus; nothing in the game sends it.
class GameResult : public BaseEventMessage
{
public:
	int kills = 0;
	std::string lastRoomId;
};
