#include "game/flow/dev/AutoPlayInput.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

void AutoPlayInput::Poll(Engine::InputState& state, double /*now*/)
{
	state.keys.reset();
	if (!m_clicks.empty())
	{
		// One frame up (ends a steer), one frame down on the point, one frame up on it.
		m_holding = false;
		state.mouse = m_clicks.front();
		state.buttons[0] = m_clickFrame == 1;
		if (++m_clickFrame == 3)
		{
			m_clicks.pop_front();
			m_clickFrame = 0;
		}
		return;
	}
	const Engine::Vector2 origin{Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.25f};
	if (!m_direction)
	{
		m_holding = false;
		state.buttons[0] = false;
		return;
	}
	// The first frame of a hold places the joystick under the finger; later ones push it.
	state.mouse = m_holding ? origin + *m_direction * Engine::Input::JoystickRange() : origin;
	state.buttons[0] = true;
	m_holding = true;
}
