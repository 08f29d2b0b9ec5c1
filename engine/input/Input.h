// engine/input: keyboard, pointer, floating joystick, back key and scripted input.
#pragma once

#include <memory>
#include <string_view>

#include "engine/EngineSystem.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace Engine
{

/// The input of this frame, read at its start from the current source (the devices in a
/// window, a script in headless runs and tests). A source that asks for a stay in the background
/// sends the application there for that long. The axes "Horizontal" and "Vertical" are the
/// arrows and WASD, raw: -1, 0 or 1. On the desktop a held left mouse button counts as a touch.
class Input final : public EngineSystem
{
public:
	static Input& Instance();

	/// Replaces the source (null: no input at all); script times count from this call.
	void SetSource(std::shared_ptr<InputSource> source);
	/// The source a reset returns to (the devices of a window).
	void SetDefaultSource(std::shared_ptr<InputSource> source);
	const std::shared_ptr<InputSource>& Source() const { return m_source; }

	static bool GetKey(KeyCode key);
	static bool GetKeyDown(KeyCode key);
	static bool GetKeyUp(KeyCode key);
	/// "Horizontal" or "Vertical"; another name is logged once and reads 0.
	static float GetAxisRaw(std::string_view axis);
	/// The back key (Escape) went down this frame.
	static bool GetBackKeyDown() { return GetKeyDown(KeyCode::Escape); }

	static Vector2 MousePosition();
	static bool GetMouseButton(int button);
	static bool GetMouseButtonDown(int button);
	static bool GetMouseButtonUp(int button);
	static Vector2 MouseScrollDelta();
	static std::string_view InputString();

	/// Fingers on the screen; only the first while multi-touch is off.
	static int TouchCount();
	static Touch GetTouch(int index);
	static void SetMultiTouchEnabled(bool enabled);
	static bool MultiTouchEnabled();

	/// The pointer the UI follows: the first finger, else the mouse.
	static Vector2 PointerPosition();
	static bool PointerHeld();
	static bool PointerDown();
	static bool PointerUp();

	/// How far in screen pixels the on-screen joystick's handle travels; the joystick reports it
	/// and scripted steering uses it.
	static void SetJoystickRange(float pixels);
	static float JoystickRange();

	void BeginFrame() override;
	void Reset() override;

private:
	Input();
	static bool Down(bool now, bool before, bool tapped) { return (now && !before) || tapped; }

	std::shared_ptr<InputSource> m_source;
	std::shared_ptr<InputSource> m_defaultSource;
	double m_sourceStart = 0.0;
	InputState m_current;
	InputState m_previous;
	float m_joystickRange = 100.0f;
	bool m_multiTouch = true;
};

} // namespace Engine
