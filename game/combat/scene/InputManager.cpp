/*
 * Polls input each frame and forwards one direction to InputAction, the joystick taking precedence
 * over the keyboard axes.
 */
#include "game/combat/scene/InputManager.h"

#include "Korvo/Util/Util.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"

void InputManager::Initialize()
{
	joystick = Engine::Runtime::Instance().FindObjectOfType<Engine::FloatingJoystick>();
	InputTransferEnabled = true;
}

bool InputManager::IsJoystickDown() const
{
	// Compares squared lengths, so the threshold is a deflection of 0.00001.
	return joystick && joystick->Direction().SqrMagnitude() >= 1e-10f;
}

void InputManager::UpdateFirstTouch()
{
	// Set before the callback, so the handler already sees the touch as done.
	FirstTouchDone = true;
	if (onFirstTouch)
		onFirstTouch();
}

void InputManager::Update()
{
	// Checked ahead of the early return, so the first touch is noticed even while input transfer
	// is off.
	if (!FirstTouchDone && Engine::Input::TouchCount() > 0)
		UpdateFirstTouch();
	if (!InputTransferEnabled || !InputAction)
		return;
	if (IsJoystickDown())
		InputAction(true, joystick->Direction());
	else
		InputAction(false, Korvo::Util::GetAxesRaw());
}
