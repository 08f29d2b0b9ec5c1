/*
 * Turns SDL keyboard, mouse and touch events into per-frame input. The constructor registers
 * HandleEvent with the display, events update m_live, and Poll copies m_live into the frame's
 * state, then clears the parts that belong to one frame. Presses noted since the last Poll let a
 * press and release that fall between two frames survive as a tap. Positions are flipped from
 * SDL's top-left origin to a bottom-left one.
 */
#include "engine/input/DeviceInput.h"

#include <SDL.h>
#include <algorithm>

#include "engine/render/Display.h"
#include "engine/render/Screen.h"

namespace Engine
{

namespace
{
KeyCode FromSdl(SDL_Keycode key)
{
	// Maps by offset, so A to Z must stay contiguous and in order in KeyCode: SDLK_c is 2 past
	// SDLK_a and gives A + 2, which is C. The digits and F1 to F12 rely on the same.
	if (key >= SDLK_a && key <= SDLK_z)
		return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
	if (key >= SDLK_0 && key <= SDLK_9)
		return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
	if (key >= SDLK_F1 && key <= SDLK_F12)
		return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
	switch (key)
	{
	case SDLK_SPACE:
		return KeyCode::Space;
	case SDLK_RETURN:
		return KeyCode::Return;
	case SDLK_ESCAPE:
	// Android's back button reads as Escape, the key Input::GetBackKeyDown asks for.
	case SDLK_AC_BACK:
		return KeyCode::Escape;
	case SDLK_BACKSPACE:
		return KeyCode::Backspace;
	case SDLK_TAB:
		return KeyCode::Tab;
	case SDLK_DELETE:
		return KeyCode::Delete;
	case SDLK_HOME:
		return KeyCode::Home;
	case SDLK_END:
		return KeyCode::End;
	case SDLK_LEFT:
		return KeyCode::LeftArrow;
	case SDLK_RIGHT:
		return KeyCode::RightArrow;
	case SDLK_UP:
		return KeyCode::UpArrow;
	case SDLK_DOWN:
		return KeyCode::DownArrow;
	case SDLK_LSHIFT:
		return KeyCode::LeftShift;
	case SDLK_RSHIFT:
		return KeyCode::RightShift;
	case SDLK_LCTRL:
		return KeyCode::LeftControl;
	case SDLK_RCTRL:
		return KeyCode::RightControl;
	case SDLK_LALT:
		return KeyCode::LeftAlt;
	case SDLK_RALT:
		return KeyCode::RightAlt;
	case SDLK_KP_ENTER:
		return KeyCode::KeypadEnter;
	case SDLK_MINUS:
	case SDLK_KP_MINUS:
		return KeyCode::Minus;
	case SDLK_PERIOD:
	case SDLK_KP_PERIOD:
		return KeyCode::Period;
	default:
		return KeyCode::None;
	}
}

// Gives the bit used in InputState::buttons, where right comes before middle, unlike SDL's
// numbering. HandleEvent drops the -1 of other buttons, as the bitset has room for three.
int ButtonIndex(uint8_t button)
{
	switch (button)
	{
	case SDL_BUTTON_LEFT:
		return 0;
	case SDL_BUTTON_RIGHT:
		return 1;
	case SDL_BUTTON_MIDDLE:
		return 2;
	default:
		return -1;
	}
}

Vector2 FromWindow(int x, int y)
{
	return {static_cast<float>(x), static_cast<float>(Screen::Height() - y)};
}

// SDL reports fingers as fractions of the window: on a 1280 x 720 screen (0.25, 0.25) becomes
// (320, 540).
Vector2 FromTouch(float x, float y)
{
	return {x * Screen::Width(), (1.0f - y) * Screen::Height()};
}
} // namespace

DeviceInput::DeviceInput()
{
	m_listener = Display::Instance().AddEventListener([this](const SDL_Event& event) { HandleEvent(event); });
}

DeviceInput::~DeviceInput()
{
	// The listener captured `this`, so it must not outlive the object.
	Display::Instance().RemoveEventListener(m_listener);
}

void DeviceInput::HandleEvent(const SDL_Event& event)
{
	switch (event.type)
	{
	case SDL_KEYDOWN:
	case SDL_KEYUP:
	{
		const KeyCode key = FromSdl(event.key.keysym.sym);
		// Key repeats are dropped because one would mark a held key as newly pressed, and its
		// release in the same frame would then read as a tap.
		if (key == KeyCode::None || event.key.repeat)
			break;
		const size_t k = static_cast<size_t>(key);
		const bool down = event.type == SDL_KEYDOWN;
		// A press and release between two frames still counts as a press.
		if (down)
			m_pressedKeys[k] = true;
		else if (m_pressedKeys[k])
			m_live.taps[k] = true;
		m_live.keys[k] = down;
		break;
	}
	case SDL_TEXTINPUT:
		m_live.text += event.text.text;
		break;
	case SDL_MOUSEMOTION:
		m_live.mouse = FromWindow(event.motion.x, event.motion.y);
		break;
	case SDL_MOUSEBUTTONDOWN:
	case SDL_MOUSEBUTTONUP:
	{
		const int button = ButtonIndex(event.button.button);
		if (button < 0)
			break;
		m_live.mouse = FromWindow(event.button.x, event.button.y);
		const bool down = event.type == SDL_MOUSEBUTTONDOWN;
		if (down)
			m_pressedButtons[button] = true;
		else if (m_pressedButtons[button])
			m_live.buttonTaps[button] = true;
		m_live.buttons[button] = down;
		break;
	}
	case SDL_MOUSEWHEEL:
		m_live.wheel += Vector2{static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)};
		break;
	case SDL_FINGERDOWN:
	case SDL_FINGERMOTION:
	case SDL_FINGERUP:
	{
		const int id = static_cast<int>(event.tfinger.fingerId);
		auto found = std::find_if(m_live.touches.begin(), m_live.touches.end(),
		                          [id](const Touch& touch) { return touch.fingerId == id; });
		const Vector2 position = FromTouch(event.tfinger.x, event.tfinger.y);
		if (found == m_live.touches.end())
		{
			if (event.type != SDL_FINGERDOWN)
				break;
			m_live.touches.push_back({id, position, TouchPhase::Began});
			break;
		}
		// A finger that moves before its first Poll stays Began, so the start of the touch is not
		// hidden by the motion.
		found->position = position;
		if (event.type == SDL_FINGERUP)
			found->phase = TouchPhase::Ended;
		else if (found->phase != TouchPhase::Began)
			found->phase = TouchPhase::Moved;
		break;
	}
	default:
		break;
	}
}

void DeviceInput::Poll(InputState& state, double /*now*/)
{
	// A key pressed and released since the last frame reads as pressed for this one frame.
	state.keys = m_live.keys;
	// A key tapped and then pressed again before Poll is in both sets. The mask leaves it only in
	// `keys`; as a tap it would also read as released while it is still held.
	state.taps = m_live.taps & ~m_live.keys;
	state.buttons = m_live.buttons;
	state.buttonTaps = m_live.buttonTaps & ~m_live.buttons;
	state.mouse = m_live.mouse;
	state.wheel = m_live.wheel;
	state.text = std::move(m_live.text);
	state.touches = m_live.touches;
	// A moved-from string has unspecified contents, so it needs an explicit clear.
	m_live.text.clear();
	m_live.wheel = {};
	m_live.taps.reset();
	m_live.buttonTaps.reset();
	m_pressedKeys.reset();
	m_pressedButtons.reset();
	// Ended touches are seen once; the others are stationary until they move again.
	std::erase_if(m_live.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
	for (Touch& touch : m_live.touches)
		touch.phase = TouchPhase::Stationary;
}

} // namespace Engine
