/*
 * Keeps the one shared converter and turns floats into JSON numbers.
 */
#include "Korvo/Save/JsonConvertHelper.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Korvo
{

const ObscuredValueConverter& JsonConvertHelper::Converter()
{
	static const ObscuredValueConverter converter;
	return converter;
}

nlohmann::ordered_json JsonConvertHelper::FloatToJson(float value)
{
	// JSON has no NaN or infinity.
	if (!std::isfinite(value))
		return nullptr;
	char text[32];
	// One byte stays free for the terminator strtod needs.
	const auto result = std::to_chars(text, text + sizeof(text) - 1, value);
	*result.ptr = '\0';
	return std::strtod(text, nullptr);
}

} // namespace Korvo
