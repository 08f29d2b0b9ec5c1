#pragma once

#include <cstdint>

namespace Korvo
{

/// What a popup close did, as flags.
enum class RemoveType : uint8_t
{
	Nothing = 0,
	/// A popup was closed.
	Popup = 1,
	/// A popup's own popup was closed instead of it.
	Child = 2,
	/// A locked popup refused to close.
	Block = 4,
};

constexpr RemoveType operator|(RemoveType a, RemoveType b)
{
	return static_cast<RemoveType>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
/// Whether `flags` holds any of `of`.
constexpr bool HasFlag(RemoveType flags, RemoveType of)
{
	return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(of)) != 0;
}

} // namespace Korvo
