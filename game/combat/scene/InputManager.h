#pragma once

#include <functional>

#include "Korvo/Singletons/MonoSingleton.h"
#include "engine/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/FloatingJoystick.h"

/// Hands the player's steering to the hero every frame: the on-screen joystick while it is held,
/// else the raw keyboard axes. It also notices the first touch the device ever sees.
class InputManager : public Korvo::MonoSingleton<InputManager>
{
public:
	/// The hero's movement handler: true with the joystick's direction, or false with the
	/// keyboard axes; called every frame while set, also with a zero direction.
	std::function<void(bool input, Engine::Vector2 direction)> InputAction;
	bool InputTransferEnabled = false;
	Engine::Ref<Engine::FloatingJoystick> joystick;
	/// Nothing reads it: the direction goes to InputAction.
	Engine::Vector2 Direction;
	/// Whether the device has been touched before; the run flow sets it from the play records.
	bool FirstTouchDone = false;
	/// Told once, on the first touch of a device whose FirstTouchDone was false; the run flow
	/// records it and reports it.
	std::function<void()> onFirstTouch;

	/// Finds the scene's floating joystick and turns input transfer on.
	void Initialize();
	/// Nothing to let go; the joystick goes with the scene.
	void Release() {}
	/// Touch input is always taken.
	bool TouchEnable() const { return true; }
	/// No key of its own is watched.
	bool IsKeyDown() const { return false; }
	/// The joystick is held away from its centre.
	bool IsJoystickDown() const;
	/// FirstTouchDone = true, then onFirstTouch.
	void UpdateFirstTouch();

protected:
	void Update() override;
};
