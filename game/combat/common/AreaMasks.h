#pragma once

/// Masks of navigation areas: 1 shifted left by the area's number, looked up by name when the
/// class is first used. The engine names "Walkable", "Not Walkable" and "Jump"; the game names
/// "Player" with DefineNames.
class AreaMasks
{
public:
	static constexpr int Nothing = 0;
	static constexpr int Everything = -1;

	static int Walkable();
	static int NotWalkable();
	static int Jump();
	static int Player();

	/// Names the game's navigation area "Player" (area 3); the start-up runs it, and so does the
	/// first use of this class.
	static void DefineNames();

private:
	struct Numbers;
	static const Numbers& Get();
};
