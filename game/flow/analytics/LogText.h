#pragma once

#include <cstdint>
#include <string>

/// Number texts of the analytics, the same on every machine.
class LogText
{
public:
	/// At least `digits` digits, filled with leading zeros after the sign: 7 with 2 gives 07,
	/// 123 gives 123, -7 gives -07.
	static std::string Padded(int64_t value, int digits);
	/// The shortest text that reads back as the same double (0.1, 12.5, 1e+20).
	static std::string Number(double value);
};
