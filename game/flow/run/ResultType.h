#pragma once

/// The two forms of the game result popup.
enum class ResultType
{
	Win = 0,
	Lose = 1,
};
