#pragma once

#include <nlohmann/json.hpp>

#include "Korvo/Save/JsonConvertHelper.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Korvo
{

/// A 2D vector that survives JSON and the asset format; sheet cells such as "(1.5,2)" parse into it.
struct SerializeVector2
{
	float x = 0.0f;
	float y = 0.0f;

	constexpr SerializeVector2() = default;
	constexpr SerializeVector2(float x_, float y_) : x(x_), y(y_) {}
	constexpr SerializeVector2(Engine::Vector2 v) : x(v.x), y(v.y) {}
	/// The z of a 3D vector is dropped.
	constexpr SerializeVector2(Engine::Vector3 v) : x(v.x), y(v.y) {}

	constexpr operator Engine::Vector2() const { return {x, y}; }
	constexpr operator Engine::Vector3() const { return {x, y, 0.0f}; }
	constexpr bool operator==(const SerializeVector2&) const = default;
};

template <class Json> void to_json(Json& json, const SerializeVector2& v)
{
	json = Json{{"x", JsonConvertHelper::FloatToJson(v.x)}, {"y", JsonConvertHelper::FloatToJson(v.y)}};
}

template <class Json> void from_json(const Json& json, SerializeVector2& v)
{
	v.x = JsonConvertHelper::FloatFromJson(json.at("x"));
	v.y = JsonConvertHelper::FloatFromJson(json.at("y"));
}

} // namespace Korvo
