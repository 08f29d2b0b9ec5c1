/*
 * Holds a colour as four floats, converts implicitly to and from the engine's colour, and passes
 * each channel through JsonConvertHelper on its way to and from a JSON object.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "Korvo/Save/JsonConvertHelper.h"
#include "engine/math/Color.h"

namespace Korvo
{

/// An RGBA colour that survives JSON and the asset format; sheet cells such as "(255,0,0,255)" parse into it.
struct SerializeColor
{
	float r = 0.0f;
	float g = 0.0f;
	float b = 0.0f;
	// Alpha starts at zero as well, so a default colour is fully transparent, not opaque black.
	float a = 0.0f;

	constexpr SerializeColor() = default;
	constexpr SerializeColor(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
	constexpr SerializeColor(Engine::Color c) : r(c.r), g(c.g), b(c.b), a(c.a) {}

	constexpr operator Engine::Color() const { return {r, g, b, a}; }
	constexpr bool operator==(const SerializeColor&) const = default;
};

template <class Json> void to_json(Json& json, const SerializeColor& c)
{
	json = Json{{"r", JsonConvertHelper::FloatToJson(c.r)},
	            {"g", JsonConvertHelper::FloatToJson(c.g)},
	            {"b", JsonConvertHelper::FloatToJson(c.b)},
	            {"a", JsonConvertHelper::FloatToJson(c.a)}};
}

// All four keys are required, since at() throws for a missing one; channels read before the throw
// have already been overwritten.
template <class Json> void from_json(const Json& json, SerializeColor& c)
{
	c.r = JsonConvertHelper::FloatFromJson(json.at("r"));
	c.g = JsonConvertHelper::FloatFromJson(json.at("g"));
	c.b = JsonConvertHelper::FloatFromJson(json.at("b"));
	c.a = JsonConvertHelper::FloatFromJson(json.at("a"));
}

} // namespace Korvo
