#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine::JsonNumber
{

/// What an animation asset may write for a number besides a finite one.
enum class Form
{
	Finite,
	/// Also "Infinity" or "-Infinity" as text (a curve's tangents).
	OrInfinityText,
	/// Also true or false, read as 1 or 0 (an animator's parameters).
	OrBoolean,
};

/// Reads the optional number `field` of `json` into `out`: true when it is absent (`out` keeps its value) or
/// holds a number of the form; false for anything else, NaN and infinite numbers included.
bool Read(const nlohmann::json& json, const char* field, float& out, Form form = Form::Finite);

} // namespace Engine::JsonNumber
