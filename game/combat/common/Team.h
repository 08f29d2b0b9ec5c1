#pragma once

/// The side a unit fights on. The number is also the collision layer of the unit's object.
enum class Team
{
	Player1 = 6, // the hero's side
	Player2 = 7, // the enemies
	Player3 = 10,
};
