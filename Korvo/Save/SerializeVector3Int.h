/*
 * Carries three integers between Engine::Vector3Int and JSON, with implicit conversions on the
 * engine side and the hooks nlohmann's json looks up on the other.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "Korvo/Save/JsonConvertHelper.h"
#include "engine/math/Vector3Int.h"

namespace Korvo
{

/// A 3D integer vector that survives JSON and the asset format.
struct SerializeVector3Int
{
	int x = 0;
	int y = 0;
	int z = 0;

	constexpr SerializeVector3Int() = default;
	constexpr SerializeVector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
	constexpr SerializeVector3Int(Engine::Vector3Int v) : x(v.x), y(v.y), z(v.z) {}

	constexpr operator Engine::Vector3Int() const { return {x, y, z}; }
	constexpr bool operator==(const SerializeVector3Int&) const = default;
};

template <class Json> void to_json(Json& json, const SerializeVector3Int& v)
{
	// The integers are stored as they are; just the reading side goes through JsonConvertHelper.
	// The keys must match those in from_json.
	json = Json{{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

template <class Json> void from_json(const Json& json, SerializeVector3Int& v)
{
	v.x = JsonConvertHelper::IntFromJson(json.at("x"));
	v.y = JsonConvertHelper::IntFromJson(json.at("y"));
	v.z = JsonConvertHelper::IntFromJson(json.at("z"));
}

} // namespace Korvo
