/*
 * Carries a pair of integers between Engine::Vector2Int and JSON, by implicit conversions on the
 * engine side and by to_json and from_json, found through the type's namespace, on the other.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "Korvo/Save/JsonConvertHelper.h"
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
	// With nlohmann's json a missing "x" throws before v is touched; a missing "y" throws after x
	// has been replaced.
	v.x = JsonConvertHelper::IntFromJson(json.at("x"));
	v.y = JsonConvertHelper::IntFromJson(json.at("y"));
}

} // namespace Korvo
