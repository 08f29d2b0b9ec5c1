#pragma once

/// Names the game shares: the user data file and the hero's registry tag.
class Constants
{
public:
	static constexpr const char* dataPath = "user.dat";
	static constexpr const char* player = "Player";
};
