#pragma once

/// Base of the messages of the game's message bus (EventManager). A message reaches the handlers
/// of exactly its own class, so derive each message straight from here.
class BaseEventMessage
{
public:
	virtual ~BaseEventMessage() = default;
};
