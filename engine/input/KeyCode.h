/*
 * Names the keys and numbers them from 0 without gaps, so that a KeyCode can index the key bitsets
 * directly.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace Engine
{

/// The keys the engine reads.
enum class KeyCode
{
	None,
	// Letters, digits and F1 to F12 must each stay contiguous and in order, because
	// DeviceInput.cpp maps them by offset.
	A,
	B,
	C,
	D,
	E,
	F,
	G,
	H,
	I,
	J,
	K,
	L,
	M,
	N,
	O,
	P,
	Q,
	R,
	S,
	T,
	U,
	V,
	W,
	X,
	Y,
	Z,
	Alpha0,
	Alpha1,
	Alpha2,
	Alpha3,
	Alpha4,
	Alpha5,
	Alpha6,
	Alpha7,
	Alpha8,
	Alpha9,
	Space,
	Return,
	Escape,
	Backspace,
	Tab,
	Delete,
	Home,
	End,
	LeftArrow,
	RightArrow,
	UpArrow,
	DownArrow,
	LeftShift,
	RightShift,
	LeftControl,
	RightControl,
	LeftAlt,
	RightAlt,
	KeypadEnter,
	Minus,
	Period,
	F1,
	F2,
	F3,
	F4,
	F5,
	F6,
	F7,
	F8,
	F9,
	F10,
	F11,
	F12,
	Count,
};

inline constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count);

/// "A", "Alpha1", "Escape", "LeftArrow"...: the enumerator's name.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode key);

} // namespace Engine
