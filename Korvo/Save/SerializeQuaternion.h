/*
 * Carries an engine rotation into and out of JSON. The struct converts implicitly from and to
 * Engine::Quaternion, and to_json and from_json sit in its namespace because nlohmann's json finds
 * them by argument-dependent lookup.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "Korvo/Save/JsonConvertHelper.h"
#include "engine/math/Quaternion.h"

namespace Korvo
{

/// A rotation that survives JSON and the asset format; the four components are copied as they are.
struct SerializeQuaternion
{
	float x = 0.0f;
	float y = 0.0f;
	float z = 0.0f;
	// w starts at 0 like the rest, so a default value is all zeros and not the identity rotation
	// (0, 0, 0, 1).
	float w = 0.0f;

	constexpr SerializeQuaternion() = default;
	constexpr SerializeQuaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
	constexpr SerializeQuaternion(Engine::Quaternion q) : x(q.x), y(q.y), z(q.z), w(q.w) {}

	constexpr operator Engine::Quaternion() const { return {x, y, z, w}; }
	constexpr bool operator==(const SerializeQuaternion&) const = default;
};

template <class Json> void to_json(Json& json, const SerializeQuaternion& q)
{
	json = Json{{"x", JsonConvertHelper::FloatToJson(q.x)},
	            {"y", JsonConvertHelper::FloatToJson(q.y)},
	            {"z", JsonConvertHelper::FloatToJson(q.z)},
	            {"w", JsonConvertHelper::FloatToJson(q.w)}};
}

template <class Json> void from_json(const Json& json, SerializeQuaternion& q)
{
	// With nlohmann's json, at() throws on a missing key, and q keeps what was read before:
	// without "z", x and y are new while z and w are old.
	q.x = JsonConvertHelper::FloatFromJson(json.at("x"));
	q.y = JsonConvertHelper::FloatFromJson(json.at("y"));
	q.z = JsonConvertHelper::FloatFromJson(json.at("z"));
	q.w = JsonConvertHelper::FloatFromJson(json.at("w"));
}

} // namespace Korvo
