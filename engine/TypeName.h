#pragma once

#include <string>
#include <string_view>

namespace Engine
{

namespace Detail
{
template <typename T> constexpr std::string_view RawTypeSignature()
{
	return __PRETTY_FUNCTION__;
}

/// "Space::Kind" out of the compiler's signature text, anonymous namespaces dropped,
/// then "::" written as ".".
std::string DottedTypeName(std::string_view signature);
} // namespace Detail

/// The full name of a type as the design data writes it: namespaces joined by points
/// ("Space.Kind"; a class of the global namespace is just "Kind"). The default
/// comes from the compiler; specialise this for a type whose name must differ.
template <typename T> struct TypeNameTraits
{
	static const std::string& Name()
	{
		static const std::string name = Detail::DottedTypeName(Detail::RawTypeSignature<T>());
		return name;
	}
};

template <typename T> const std::string& TypeName()
{
	return TypeNameTraits<T>::Name();
}

/// The last part of a full type name: "Space.Kind" gives "Kind".
inline std::string_view SimpleTypeName(std::string_view fullName)
{
	const size_t point = fullName.rfind('.');
	return point == std::string_view::npos ? fullName : fullName.substr(point + 1);
}

} // namespace Engine
