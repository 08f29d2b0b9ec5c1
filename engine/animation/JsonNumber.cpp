/*
 * Tries the field against each shape the caller allows and writes `out` only on a match, so the
 * caller's default survives absent and refused values.
 */
#include "engine/animation/JsonNumber.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine::JsonNumber
{

bool Read(const nlohmann::json& json, const char* field, float& out, Form form)
{
	const auto found = json.find(field);
	if (found == json.end())
		return true;
	if (found->is_number())
	{
		// A number beyond float's range, such as 1e39, becomes infinite here and is refused.
		const float value = found->get<float>();
		if (!std::isfinite(value))
			return false;
		out = value;
		return true;
	}
	if (form == Form::OrBoolean && found->is_boolean())
	{
		out = found->get<bool>() ? 1.0f : 0.0f;
		return true;
	}
	if (form == Form::OrInfinityText && found->is_string())
	{
		const std::string& text = found->get_ref<const std::string&>();
		if (text == "Infinity" || text == "-Infinity")
		{
			out = text[0] == '-' ? -INFINITY : INFINITY;
			return true;
		}
	}
	return false;
}

} // namespace Engine::JsonNumber
