#pragma once

#include <deque>
#include <optional>

#include "engine/input/InputSource.h"
#include "engine/math/Vector2.h"

/// The finger of the autoplay: it holds the floating joystick in a direction, or lifts and taps
/// the screen, as a player's finger does. The autoplay tells it what to do each frame.
class AutoPlayInput : public Engine::InputSource
{
public:
	/// Holds the joystick toward `direction` (a length up to 1); none lifts the finger.
	void Steer(std::optional<Engine::Vector2> direction) { m_direction = direction; }
	/// Taps a screen point (pixels from the bottom-left) once the finger is free; taps wait their turn.
	void Click(Engine::Vector2 screen) { m_clicks.push_back(screen); }
	bool IsClicking() const { return !m_clicks.empty(); }

	void Poll(Engine::InputState& state, double now) override;

private:
	std::optional<Engine::Vector2> m_direction;
	std::deque<Engine::Vector2> m_clicks;
	/// Frames into the current tap: lifted, down, up.
	int m_clickFrame = 0;
	bool m_holding = false;
};
