#pragma once

namespace Engine
{

/// A 3D vector of integers.
struct Vector3Int
{
	int x = 0;
	int y = 0;
	int z = 0;

	constexpr bool operator==(const Vector3Int&) const = default;
};

} // namespace Engine
