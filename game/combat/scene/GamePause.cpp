/*
 * Keeps one static count of held claims and derives the global time scale from it; m_held makes
 * each claim count at most once.
 */
#include "game/combat/scene/GamePause.h"

#include <utility>

#include "engine/Time.h"

// The count stays the same because the claim only changes owner; the source is left unheld, so its
// destructor gives nothing back.
GamePause::GamePause(GamePause&& other) noexcept : m_held(std::exchange(other.m_held, false))
{
}

GamePause& GamePause::operator=(GamePause&& other) noexcept
{
	if (this != &other)
	{
		// Overwriting a held claim without giving it back would keep the count above 0 and the
		// game paused.
		Give();
		m_held = std::exchange(other.m_held, false);
	}
	return *this;
}

void GamePause::Take()
{
	if (m_held)
		return;
	m_held = true;
	++s_held;
	Apply();
}

void GamePause::Give()
{
	if (!m_held)
		return;
	m_held = false;
	--s_held;
	Apply();
}

void GamePause::Apply()
{
	// With two claims held, the first Give leaves the count at 1 and the scale at 0; the second
	// restores 1.
	Engine::Time::SetTimeScale(s_held > 0 ? 0.0f : 1.0f);
}
