// game/combat/common: combat's shared types: teams, layers, masks, constants, settings, interfaces.
#pragma once

/// Names the game shares: the user data file and the hero's registry tag.
class Constants
{
public:
	static constexpr const char* dataPath = "user.dat";
	static constexpr const char* player = "Player";
};
