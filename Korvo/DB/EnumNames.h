#pragma once

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Korvo::Table
{

/// Member names of an enumeration used in table columns. Specialise with `Name` (the enumeration's name as sheets
/// write it after "enum_") and `Members`, an array of (name, value) pairs.
template <class E> struct EnumNames;

template <class E>
concept NamedEnum = requires
{
	EnumNames<E>::Name;
	EnumNames<E>::Members;
};

namespace Detail
{
inline bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
	if (a.size() != b.size())
		return false;
	for (size_t i = 0; i < a.size(); ++i)
	{
		const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
		if (lower(a[i]) != lower(b[i]))
			return false;
	}
	return true;
}

inline std::string_view Trim(std::string_view text)
{
	const auto first = text.find_first_not_of(" \t\r\n");
	if (first == std::string_view::npos)
		return {};
	const auto last = text.find_last_not_of(" \t\r\n");
	return text.substr(first, last - first + 1);
}
} // namespace Detail

/// The name of a member, or empty text for a value that is no member.
template <NamedEnum E> std::string_view EnumName(E value)
{
	for (const auto& [name, member] : EnumNames<E>::Members)
		if (member == value)
			return name;
	return {};
}

/// A member read from a name (any case), a number, or names joined by ","; nothing when a part is neither.
template <NamedEnum E> std::optional<E> ParseEnum(std::string_view text)
{
	long long bits = 0;
	bool any = false;
	while (true)
	{
		const auto comma = text.find(',');
		const std::string_view part = Detail::Trim(text.substr(0, comma));
		if (part.empty())
			return std::nullopt;
		long long number = 0;
		const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
		if (error == std::errc() && end == part.data() + part.size())
			bits |= number;
		else
		{
			bool found = false;
			for (const auto& [name, member] : EnumNames<E>::Members)
				if (Detail::EqualsIgnoreCase(name, part))
				{
					bits |= static_cast<long long>(member);
					found = true;
					break;
				}
			if (!found)
				return std::nullopt;
		}
		any = true;
		if (comma == std::string_view::npos)
			break;
		text.remove_prefix(comma + 1);
	}
	return any ? std::optional<E>(static_cast<E>(bits)) : std::nullopt;
}

} // namespace Korvo::Table
