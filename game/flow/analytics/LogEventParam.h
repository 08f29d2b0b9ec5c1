/*
 * Holds one name and one typed value, and offers the value both as its own type and as the
 * engine's variant, so that one list can mix types.
 */
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "game/flow/analytics/ILogEventParam.h"

/// A parameter whose value is a text, a 64-bit integer or a double.
template <typename T> class LogEventParam : public ILogEventParam
{
	// Other numbers must be widened first: LogEventParam<int> does not compile.
	static_assert(std::is_same_v<T, std::string> || std::is_same_v<T, int64_t> || std::is_same_v<T, double>,
	              "an analytics parameter is a text, a 64-bit integer or a double");

public:
	LogEventParam(std::string parameterName, T parameterValue)
	    : m_name(std::move(parameterName)), m_value(std::move(parameterValue))
	{
	}

	const std::string& Name() const override { return m_name; }
	const T& Value() const { return m_value; }
	Engine::AnalyticsValue Variant() const override { return m_value; }

private:
	std::string m_name;
	T m_value;
};
