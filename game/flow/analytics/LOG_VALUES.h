#pragma once

#include <string>
#include <string_view>

/// The first-session funnel's step texts; each is also the key of its step's preference.
class LOG_VALUES
{
public:
	static constexpr std::string_view _01_Player_Launched_Game = "01. Player Launched Game";
	static constexpr std::string_view _04_First_Game_Started = "04. First Game Started";
	static constexpr std::string_view _05_First_Enemy_Killed = "05. First Enemy Killed";
	static constexpr std::string_view _06_First_Level_Up = "06. First Level Up";
	static constexpr std::string_view _07_First_Skill_Selected = "07. First Skill Selected";
	static constexpr std::string_view _20_First_Game_Ended = "20. First Game Ended";
	static constexpr std::string_view _21_Second_Game_Started = "21. Second Game Started";

	/// "10.{0:00} Room Cleared {1:00}": the step of a cleared room.
	static std::string _10_A_Room_Cleared_B_(int index, int roomLevel);
};
