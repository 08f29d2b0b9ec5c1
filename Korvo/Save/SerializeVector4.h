/*
 * Carries four floats between Engine::Vector4 and JSON, with implicit conversions on the engine
 * side and the hooks nlohmann's json looks up on the other.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "Korvo/Save/JsonConvertHelper.h"
#include "engine/math/Vector4.h"

namespace Korvo
{

/// A 4D vector that survives JSON and the asset format.
struct SerializeVector4
{
	float x = 0.0f;
	float y = 0.0f;
	float z = 0.0f;
	float w = 0.0f;

	constexpr SerializeVector4() = default;
	constexpr SerializeVector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
	constexpr SerializeVector4(Engine::Vector4 v) : x(v.x), y(v.y), z(v.z), w(v.w) {}

	constexpr operator Engine::Vector4() const { return {x, y, z, w}; }
	constexpr bool operator==(const SerializeVector4&) const = default;
};

template <class Json> void to_json(Json& json, const SerializeVector4& v)
{
	// Each inner pair starts with a string, which is what makes nlohmann's json build an object
	// here and not an array of arrays.
	json = Json{{"x", JsonConvertHelper::FloatToJson(v.x)},
	            {"y", JsonConvertHelper::FloatToJson(v.y)},
	            {"z", JsonConvertHelper::FloatToJson(v.z)},
	            {"w", JsonConvertHelper::FloatToJson(v.w)}};
}

template <class Json> void from_json(const Json& json, SerializeVector4& v)
{
	// The components are assigned one by one, so when at() throws for a missing key, those before
	// it are already overwritten.
	v.x = JsonConvertHelper::FloatFromJson(json.at("x"));
	v.y = JsonConvertHelper::FloatFromJson(json.at("y"));
	v.z = JsonConvertHelper::FloatFromJson(json.at("z"));
	v.w = JsonConvertHelper::FloatFromJson(json.at("w"));
}

} // namespace Korvo
