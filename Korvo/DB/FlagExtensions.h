#pragma once

#include <cstdint>
#include <type_traits>

namespace Korvo::Table
{

/// Bit tests on flag enumerations.
class FlagExtensions
{
public:
	/// Every bit of `flag` is set in `value`, both read as unsigned 64-bit numbers.
	template <typename E> static bool IsSet(E value, E flag)
	{
		static_assert(std::is_enum_v<E>);
		const auto bits = static_cast<uint64_t>(value);
		const auto wanted = static_cast<uint64_t>(flag);
		return (bits & wanted) == wanted;
	}
};

} // namespace Korvo::Table
