#pragma once

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Korvo/Save/ObscuredValueConverter.h"

namespace Korvo
{

/// The framework's one way between JSON text and objects. A type takes part by defining `to_json` and
/// `from_json` for nlohmann's ordered JSON, so fields keep their declared order in the text.
/// Errors of the JSON library are not caught here: each caller decides what a bad text means.
class JsonConvertHelper
{
public:
	/// The one converter every conversion shares, made on first use.
	static const ObscuredValueConverter& Converter();

	/// Compact JSON text of the value.
	template <class T> static std::string SerializeObject(const T& value)
	{
		return nlohmann::ordered_json(value).dump();
	}

	/// The value read from JSON text; throws nlohmann::json::exception on a malformed text or a wrong shape.
	template <class T> static T DeserializeObject(std::string_view text)
	{
		return nlohmann::ordered_json::parse(text).template get<T>();
	}

	/// A JSON integer as an int; throws std::out_of_range for a number that is no int (a fraction
	/// or beyond the range) and nlohmann::json::exception for a value that is no number.
	template <class Json> static int IntFromJson(const Json& json)
	{
		const double value = json.template get<double>();
		if (!json.is_number_integer() || value < std::numeric_limits<int>::min() ||
		    value > std::numeric_limits<int>::max())
			throw std::out_of_range("no whole number of the int range: " + json.dump());
		return json.template get<int>();
	}
	/// A float as the JSON number of its shortest decimal text, so 0.1f is written as 0.1 and reads back exactly.
	static nlohmann::ordered_json FloatToJson(float value);
	/// A JSON number as a float; throws std::out_of_range for a number beyond the float range and
	/// nlohmann::json::exception for a value that is no number.
	template <class Json> static float FloatFromJson(const Json& json)
	{
		const double value = json.template get<double>();
		if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max())))
			throw std::out_of_range("number out of the float range: " + json.dump());
		return static_cast<float>(value);
	}
};

} // namespace Korvo
