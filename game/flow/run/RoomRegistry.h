#pragma once

/// Registers the rooms' types for templates: the room and its parts, the locations and phases.
class RoomRegistry
{
public:
	static void Register();
};
