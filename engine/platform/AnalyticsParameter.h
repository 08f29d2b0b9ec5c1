#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Engine
{

/// The value of one analytics parameter: a text, a 64-bit integer or a double, nothing else.
using AnalyticsValue = std::variant<std::string, int64_t, double>;

/// One named, typed parameter of an analytics event.
struct AnalyticsParameter
{
	std::string name;
	AnalyticsValue value;
};

} // namespace Engine
