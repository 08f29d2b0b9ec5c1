#pragma once

/// A hold on the game's pause. Time stands still (time scale 0) while at least one hold lives;
/// when the last one ends, the time scale goes back to what it was before the first. Anything
/// that stops the game for a while (a rebirth, a popup) keeps a hold for that while, so that one
/// ending never restarts time under another that still wants it stopped.
class GamePause
{
public:
	GamePause();
	~GamePause();
	GamePause(GamePause&& other) noexcept : m_holding(other.m_holding) { other.m_holding = false; }
	GamePause& operator=(GamePause&&) = delete;
	GamePause(const GamePause&) = delete;
	GamePause& operator=(const GamePause&) = delete;

	static bool IsPaused() { return s_holds > 0; }

private:
	bool m_holding = true;
	static inline int s_holds = 0;
	static inline float s_resumeScale = 1.0f;
};
