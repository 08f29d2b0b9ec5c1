/*
 * Answers input queries from two snapshots, this frame's and the last one's. BeginFrame moves the
 * current one to the previous, clears the parts that last one frame and lets the source update the
 * rest, so "down" and "up" are differences between the two. The static queries read the single
 * instance. For the pointer, fingers come before the mouse, and a held left button stands in for a
 * finger when there is none.
 */
#include "engine/input/Input.h"

#include <set>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Engine
{

namespace
{
bool Held(const InputState& state, KeyCode key)
{
	return state.keys[static_cast<size_t>(key)];
}

float Axis(const InputState& state, KeyCode negative, KeyCode negativeAlt, KeyCode positive, KeyCode positiveAlt)
{
	// Two keys for the same direction count once, and opposite directions cancel: A with LeftArrow
	// gives -1, A with D gives 0.
	const bool minus = Held(state, negative) || Held(state, negativeAlt);
	const bool plus = Held(state, positive) || Held(state, positiveAlt);
	return static_cast<float>(plus) - static_cast<float>(minus);
}
} // namespace

Input& Input::Instance()
{
	// Never deleted, so it is still there while other statics are destroyed at exit.
	static Input* input = new Input();
	return *input;
}

Input::Input()
{
	Application::Instance().AddSystem(this);
}

void Input::SetSource(std::shared_ptr<InputSource> source)
{
	m_source = std::move(source);
	m_sourceStart = Time::UnscaledTime();
	// Both snapshots are cleared: a key held under the old source would otherwise stay down, or
	// show up as released in the next frame.
	m_current = {};
	m_previous = {};
}

void Input::SetDefaultSource(std::shared_ptr<InputSource> source)
{
	m_defaultSource = source;
	SetSource(std::move(source));
}

void Input::BeginFrame()
{
	// Held keys, buttons, the mouse position and touches carry over, so the source finds them as
	// it left them and may change only what moved.
	m_previous = m_current;
	m_current.taps.reset();
	m_current.buttonTaps.reset();
	m_current.text.clear();
	m_current.wheel = {};
	m_current.background = 0.0;
	if (m_source)
		m_source->Poll(m_current, Time::UnscaledTime() - m_sourceStart);
	if (m_current.background > 0.0)
		Application::Instance().GoToBackground(m_current.background);
}

void Input::Reset()
{
	SetSource(m_defaultSource);
	m_joystickRange = 100.0f;
	m_multiTouch = true;
}

void Input::SetMultiTouchEnabled(bool enabled)
{
	Instance().m_multiTouch = enabled;
}

bool Input::MultiTouchEnabled()
{
	return Instance().m_multiTouch;
}

bool Input::GetKey(KeyCode key)
{
	// A tap is over before the frame is read, so `keys` alone would miss it.
	return Held(Instance().m_current, key) || Instance().m_current.taps[static_cast<size_t>(key)];
}

bool Input::GetKeyDown(KeyCode key)
{
	const Input& input = Instance();
	const size_t k = static_cast<size_t>(key);
	return Down(input.m_current.keys[k], input.m_previous.keys[k], input.m_current.taps[k]);
}

bool Input::GetKeyUp(KeyCode key)
{
	const Input& input = Instance();
	const size_t k = static_cast<size_t>(key);
	// Down with its first two arguments swapped: held before and not now. A tapped key therefore
	// reports both down and up in the same frame.
	return Down(input.m_previous.keys[k], input.m_current.keys[k], input.m_current.taps[k]);
}

float Input::GetAxisRaw(std::string_view axis)
{
	const InputState& state = Instance().m_current;
	if (axis == "Horizontal")
		return Axis(state, KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
	if (axis == "Vertical")
		return Axis(state, KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
	// Remembers the names already logged, since an axis is typically read every frame.
	static std::set<std::string, std::less<>> reported;
	if (reported.insert(std::string(axis)).second)
		Log::Error("unknown input axis '" + std::string(axis) + "'");
	return 0.0f;
}

Vector2 Input::MousePosition()
{
	return Instance().m_current.mouse;
}

bool Input::GetMouseButton(int button)
{
	const Input& input = Instance();
	// The range is checked first because indexing a bitset does no check of its own.
	return button >= 0 && button < 3 && (input.m_current.buttons[button] || input.m_current.buttonTaps[button]);
}

bool Input::GetMouseButtonDown(int button)
{
	const Input& input = Instance();
	return button >= 0 && button < 3 &&
	       Down(input.m_current.buttons[button], input.m_previous.buttons[button], input.m_current.buttonTaps[button]);
}

bool Input::GetMouseButtonUp(int button)
{
	const Input& input = Instance();
	return button >= 0 && button < 3 &&
	       Down(input.m_previous.buttons[button], input.m_current.buttons[button], input.m_current.buttonTaps[button]);
}

Vector2 Input::MouseScrollDelta()
{
	return Instance().m_current.wheel;
}

std::string_view Input::InputString()
{
	return Instance().m_current.text;
}

int Input::TouchCount()
{
	const Input& input = Instance();
	const InputState& state = input.m_current;
	// With three fingers down this is 3, or 1 while multi-touch is off.
	if (!state.touches.empty())
		return input.m_multiTouch ? static_cast<int>(state.touches.size()) : 1;
	return GetMouseButton(0) ? 1 : 0;
}

Touch Input::GetTouch(int index)
{
	const InputState& state = Instance().m_current;
	// Both limits are needed: a held mouse button makes TouchCount 1 while `touches` is empty.
	if (index >= 0 && index < TouchCount() && index < static_cast<int>(state.touches.size()))
		return state.touches[index];
	if (index == 0 && GetMouseButton(0))
	{
		const TouchPhase phase =
		    GetMouseButtonDown(0) ? TouchPhase::Began : (GetMouseButtonUp(0) ? TouchPhase::Ended : TouchPhase::Moved);
		return {0, state.mouse, phase};
	}
	// A default touch has the phase Began, so the result means something only for an index below
	// TouchCount.
	return {};
}

Vector2 Input::PointerPosition()
{
	const InputState& state = Instance().m_current;
	return state.touches.empty() ? state.mouse : state.touches.front().position;
}

bool Input::PointerHeld()
{
	const InputState& state = Instance().m_current;
	// A finger that has just lifted is still listed for its last frame, with the phase Ended; it
	// gives a position but no longer counts as held.
	if (!state.touches.empty())
		return state.touches.front().phase != TouchPhase::Ended;
	return GetMouseButton(0);
}

bool Input::PointerDown()
{
	const InputState& state = Instance().m_current;
	if (!state.touches.empty())
		return state.touches.front().phase == TouchPhase::Began;
	return GetMouseButtonDown(0);
}

bool Input::PointerUp()
{
	const InputState& state = Instance().m_current;
	if (!state.touches.empty())
		return state.touches.front().phase == TouchPhase::Ended;
	return GetMouseButtonUp(0);
}

void Input::SetJoystickRange(float pixels)
{
	// Zero, negative and NaN values leave the former range in place.
	if (pixels > 0.0f)
		Instance().m_joystickRange = pixels;
}

float Input::JoystickRange()
{
	return Instance().m_joystickRange;
}

} // namespace Engine
