#pragma once

namespace Engine
{

/// A run of integers: `length` of them from `start`.
struct RangeInt
{
	int start = 0;
	int length = 0;

	constexpr int End() const { return start + length; }
	constexpr bool operator==(const RangeInt&) const = default;
};

} // namespace Engine
