#pragma once

#include <nlohmann/json.hpp>

#include "engine/math/Vector2Int.h"

namespace Korvo
{

/// A 2D integer vector that survives JSON and the asset format.
struct SerializeVector2Int
{
	int x = 0;
	int y = 0;

	constexpr SerializeVector2Int() = default;
	constexpr SerializeVector2Int(int x_, int y_) : x(x_), y(y_) {}
	constexpr SerializeVector2Int(Engine::Vector2Int v) : x(v.x), y(v.y) {}

	constexpr operator Engine::Vector2Int() const { return {x, y}; }
	constexpr bool operator==(const SerializeVector2Int&) const = default;
};

template <class Json> void to_json(Json& json, const SerializeVector2Int& v)
{
	json = Json{{"x", v.x}, {"y", v.y}};
}

template <class Json> void from_json(const Json& json, SerializeVector2Int& v)
{
	json.at("x").get_to(v.x);
	json.at("y").get_to(v.y);
}

} // namespace Korvo
