/*
 * Carries an engine vector of three floats into and out of JSON, with implicit conversions so that
 * callers can pass an Engine::Vector3 where this type is expected and the reverse.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "Korvo/Save/JsonConvertHelper.h"
#include "engine/math/Vector3.h"

namespace Korvo
{

/// A 3D vector that survives JSON and the asset format.
struct SerializeVector3
{
	float x = 0.0f;
	float y = 0.0f;
	float z = 0.0f;

	constexpr SerializeVector3() = default;
	constexpr SerializeVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
	constexpr SerializeVector3(Engine::Vector3 v) : x(v.x), y(v.y), z(v.z) {}

	constexpr operator Engine::Vector3() const { return {x, y, z}; }
	// Compares the floats exactly, without a tolerance, so a component that is NaN makes a vector
	// unequal even to itself.
	constexpr bool operator==(const SerializeVector3&) const = default;
};

template <class Json> void to_json(Json& json, const SerializeVector3& v)
{
	json = Json{{"x", JsonConvertHelper::FloatToJson(v.x)},
	            {"y", JsonConvertHelper::FloatToJson(v.y)},
	            {"z", JsonConvertHelper::FloatToJson(v.z)}};
}

template <class Json> void from_json(const Json& json, SerializeVector3& v)
{
	// Every key is required: with nlohmann's json at() throws when one is absent.
	v.x = JsonConvertHelper::FloatFromJson(json.at("x"));
	v.y = JsonConvertHelper::FloatFromJson(json.at("y"));
	v.z = JsonConvertHelper::FloatFromJson(json.at("z"));
}

} // namespace Korvo
