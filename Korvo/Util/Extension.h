#pragma once

#include <algorithm>
#include <any>
#include <optional>
#include <string_view>
#include <vector>

#include "Korvo/Util/Reflection.h"

namespace R
{

class Extension
{
public:
	/// The named registered field of the object (its run-time type's, bases included), public or
	/// not; nothing when the type has no such field or it holds nothing. A field of another type
	/// than T throws std::bad_any_cast.
	template <typename T, typename O> static std::optional<T> GetFieldValue(const O& object, std::string_view name)
	{
		const Engine::TypeInfo* type = Korvo::Reflection::DynamicType(object);
		if (!type)
			return std::nullopt;
		const std::any value =
		    type->GetFieldValue(name, Korvo::Reflection::Self(object), Korvo::Reflection::kIsObject<O>);
		if (!value.has_value())
			return std::nullopt;
		return std::any_cast<T>(value);
	}

	/// Removes the last item equal to item; true when one was removed.
	template <typename T> static bool RemoveInverse(std::vector<T>& list, const T& item)
	{
		const auto found = std::find(list.rbegin(), list.rend(), item);
		if (found == list.rend())
			return false;
		list.erase(std::next(found).base());
		return true;
	}
};

} // namespace R
