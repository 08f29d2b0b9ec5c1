/*
 * Converts the field values of a row between sheet text, C++ values and asset JSON, with the codec
 * chosen at compile time from the field's type. Cell text goes through the DBHelper readers or
 * ParseEnum, while JSON is checked for its kind before a value is taken. List codecs split their
 * input and hand each item to the codec of the element type. A failure is only a false answer
 * without a message, which leaves the reporting to the caller.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "Korvo/DB/DBHelper.h"
#include "Korvo/DB/EnumNames.h"
#include "Korvo/DB/FieldInfo.h"
#include "Korvo/Save/JsonConvertHelper.h"

namespace Korvo::Table
{

/// How a C++ field type of a table row is read from a sheet cell and written to and read from the asset JSON.
/// Each specialisation offers Info (the type as a FieldInfo), Parse (cell -> value, false on a bad cell),
/// ToJson and FromJson (false on a JSON value of the wrong kind).
template <class T> struct FieldCodec;

namespace Detail
{
inline FieldInfo InfoOf(BasicFieldType type, std::string enumName = {})
{
	FieldInfo info;
	info.type = type;
	info.enumName = std::move(enumName);
	return info;
}

/// A JSON integer within the range of T.
template <class T, class Json> bool IntegerFromJson(const Json& json, T& value)
{
	// Unsigned comes first because nlohmann's is_number_integer is also true for unsigned numbers,
	// and reading one above the int64_t maximum as int64_t would wrap it. For T = int, 3000000000
	// is compared as uint64_t with 2147483647 and refused.
	if (json.is_number_unsigned())
	{
		const auto number = json.template get<uint64_t>();
		if (number > static_cast<uint64_t>(std::numeric_limits<T>::max()))
			return false;
		value = static_cast<T>(number);
		return true;
	}
	// JSON text with a fraction or an exponent is stored as floating point, so 1.0 is refused here
	// although its value is whole.
	if (!json.is_number_integer())
		return false;
	const auto number = json.template get<int64_t>();
	// The maximum of uint64_t does not fit int64_t, so for an unsigned T the signed bounds test is
	// left out and only the sign is checked: -1 is refused instead of becoming a huge number.
	if constexpr (std::is_unsigned_v<T>)
	{
		if (number < 0)
			return false;
	}
	else if (number < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
	         number > static_cast<int64_t>(std::numeric_limits<T>::max()))
		return false;
	value = static_cast<T>(number);
	return true;
}

/// A serialisable struct (vector, colour) through its own to_json and from_json.
template <class T, BasicFieldType Type, bool (*Reader)(std::string_view, T&)> struct StructCodec
{
	static FieldInfo Info() { return InfoOf(Type); }
	static bool Parse(std::string_view cell, T& value) { return Reader(cell, value); }
	static nlohmann::ordered_json ToJson(const T& value) { return value; }
	template <class Json> static bool FromJson(const Json& json, T& value)
	{
		if (!json.is_object())
			return false;
		// A std::exception out of from_json, such as nlohmann's type errors, becomes a false
		// answer. Since get builds a complete T before the assignment, a throw there leaves value
		// as it was.
		try
		{
			value = json.template get<T>();
			return true;
		}
		catch (const std::exception&)
		{
			return false;
		}
	}
};

// Marks the types whose own cell text is a bracket group. The list codec uses it to choose how a
// cell is split, so a new struct type needs a specialisation here as well as a FieldCodec, or its
// lists would be split as plain comma lists.
template <class T> struct IsStruct : std::false_type
{
};
template <> struct IsStruct<SerializeVector2> : std::true_type
{
};
template <> struct IsStruct<SerializeVector3> : std::true_type
{
};
template <> struct IsStruct<SerializeVector4> : std::true_type
{
};
template <> struct IsStruct<SerializeColor> : std::true_type
{
};
} // namespace Detail

template <> struct FieldCodec<std::string>
{
	static FieldInfo Info() { return Detail::InfoOf(BasicFieldType::String); }
	static bool Parse(std::string_view cell, std::string& value) { return DBHelper::GetString(cell, value); }
	static nlohmann::ordered_json ToJson(const std::string& value) { return value; }
	template <class Json> static bool FromJson(const Json& json, std::string& value)
	{
		if (!json.is_string())
			return false;
		value = json.template get<std::string>();
		return true;
	}
};

template <> struct FieldCodec<bool>
{
	static FieldInfo Info() { return Detail::InfoOf(BasicFieldType::Bool); }
	static bool Parse(std::string_view cell, bool& value) { return DBHelper::GetBool(cell, value); }
	static nlohmann::ordered_json ToJson(bool value) { return value; }
	template <class Json> static bool FromJson(const Json& json, bool& value)
	{
		if (!json.is_boolean())
			return false;
		value = json.template get<bool>();
		return true;
	}
};

template <class T, BasicFieldType Type, bool (*Reader)(std::string_view, T&)> struct IntegerCodec
{
	static FieldInfo Info() { return Detail::InfoOf(Type); }
	static bool Parse(std::string_view cell, T& value) { return Reader(cell, value); }
	static nlohmann::ordered_json ToJson(T value) { return value; }
	template <class Json> static bool FromJson(const Json& json, T& value)
	{
		return Detail::IntegerFromJson(json, value);
	}
};

template <> struct FieldCodec<int> : IntegerCodec<int, BasicFieldType::Int, &DBHelper::GetInt>
{
};
template <> struct FieldCodec<int64_t> : IntegerCodec<int64_t, BasicFieldType::Long, &DBHelper::GetLong>
{
};
template <> struct FieldCodec<uint64_t> : IntegerCodec<uint64_t, BasicFieldType::ULong, &DBHelper::GetULong>
{
};

template <> struct FieldCodec<float>
{
	static FieldInfo Info() { return Detail::InfoOf(BasicFieldType::Float); }
	static bool Parse(std::string_view cell, float& value) { return DBHelper::GetFloat(cell, value); }
	static nlohmann::ordered_json ToJson(float value) { return JsonConvertHelper::FloatToJson(value); }
	template <class Json> static bool FromJson(const Json& json, float& value)
	{
		// Written as a negated <= so that a NaN, which fails the comparison, is refused too. The
		// range is tested in double because casting a value beyond the float range, such as 1e39,
		// is undefined.
		if (!json.is_number() || !(std::fabs(json.template get<double>()) <= std::numeric_limits<float>::max()))
			return false;
		value = static_cast<float>(json.template get<double>());
		return true;
	}
};

template <> struct FieldCodec<double>
{
	static FieldInfo Info() { return Detail::InfoOf(BasicFieldType::Double); }
	static bool Parse(std::string_view cell, double& value) { return DBHelper::GetDouble(cell, value); }
	static nlohmann::ordered_json ToJson(double value) { return value; }
	template <class Json> static bool FromJson(const Json& json, double& value)
	{
		if (!json.is_number())
			return false;
		value = json.template get<double>();
		return true;
	}
};

template <>
struct FieldCodec<SerializeVector2>
    : Detail::StructCodec<SerializeVector2, BasicFieldType::Vector2, &DBHelper::GetVector2>
{
};
template <>
struct FieldCodec<SerializeVector3>
    : Detail::StructCodec<SerializeVector3, BasicFieldType::Vector3, &DBHelper::GetVector3>
{
};
template <>
struct FieldCodec<SerializeVector4>
    : Detail::StructCodec<SerializeVector4, BasicFieldType::Vector4, &DBHelper::GetVector4>
{
};
template <>
struct FieldCodec<SerializeColor> : Detail::StructCodec<SerializeColor, BasicFieldType::Color, &DBHelper::GetColor>
{
};

/// Enumerations are written to the asset by member name (by number for a value that is no member).
template <NamedEnum E> struct FieldCodec<E>
{
	static FieldInfo Info() { return Detail::InfoOf(BasicFieldType::Enum, std::string(EnumNames<E>::Name)); }
	static bool Parse(std::string_view cell, E& value)
	{
		// A blank cell is accepted as the value 0, whether or not a member has that number; for
		// SpawnPoint it means Body.
		if (Detail::Trim(cell).empty())
		{
			value = static_cast<E>(0);
			return true;
		}
		const auto parsed = ParseEnum<E>(cell);
		if (parsed)
			value = *parsed;
		return parsed.has_value();
	}
	static nlohmann::ordered_json ToJson(E value)
	{
		const std::string_view name = EnumName(value);
		// SpawnPoint::Hand is written as "Hand", but a SpawnPoint holding 7 as the number 7, which
		// FromJson reads back through its number branch.
		if (name.empty())
			return static_cast<int>(value);
		return std::string(name);
	}
	template <class Json> static bool FromJson(const Json& json, E& value)
	{
		if (json.is_string())
		{
			const auto parsed = ParseEnum<E>(json.template get<std::string>());
			if (parsed)
				value = *parsed;
			return parsed.has_value();
		}
		// The number is checked against the range of int but not against the members, so values
		// that ToJson wrote as numbers can be read again.
		int number = 0;
		if (!Detail::IntegerFromJson(json, number))
			return false;
		value = static_cast<E>(number);
		return true;
	}
};

/// "list_": comma-separated items, or one bracket group per item for vectors and colours.
template <class T> struct FieldCodec<std::vector<T>>
{
	static FieldInfo Info()
	{
		FieldInfo info = FieldCodec<T>::Info();
		info.isList = true;
		return info;
	}
	static bool Parse(std::string_view cell, std::vector<T>& value)
	{
		const auto pieces =
		    Detail::IsStruct<T>::value ? DBHelper::ParserListBrackets(cell) : DBHelper::ParserList(cell);
		// Items are collected aside and moved into value at the end, so one bad item refuses the
		// whole cell and leaves value untouched.
		std::vector<T> items;
		items.reserve(pieces.size());
		for (const std::string_view piece : pieces)
		{
			T item{};
			// The struct readers get each item in brackets again: a cell "(1,2)(3,4)" gives the
			// pieces "1,2" and "3,4", which are read as "(1,2)" and "(3,4)".
			const std::string group = Detail::IsStruct<T>::value ? "(" + std::string(piece) + ")" : std::string(piece);
			if (!FieldCodec<T>::Parse(group, item))
				return false;
			items.push_back(std::move(item));
		}
		value = std::move(items);
		return true;
	}
	static nlohmann::ordered_json ToJson(const std::vector<T>& value)
	{
		// An explicit array makes an empty list come out as [] and not as null, which FromJson
		// would refuse.
		nlohmann::ordered_json json = nlohmann::ordered_json::array();
		for (const T& item : value)
			json.push_back(FieldCodec<T>::ToJson(item));
		return json;
	}
	template <class Json> static bool FromJson(const Json& json, std::vector<T>& value)
	{
		if (!json.is_array())
			return false;
		std::vector<T> items;
		items.reserve(json.size());
		for (const auto& element : json)
		{
			// A separate item is needed because an element of std::vector<bool> cannot bind to the
			// bool& that FromJson takes.
			T item{};
			if (!FieldCodec<T>::FromJson(element, item))
				return false;
			items.push_back(std::move(item));
		}
		value = std::move(items);
		return true;
	}
};

/// "list2d_": one bracket group per inner list, "(1,2)(3)". Vectors and colours have no text form here.
template <class T> struct FieldCodec<std::vector<std::vector<T>>>
{
	static_assert(!Detail::IsStruct<T>::value, "list2d_ columns hold numbers, booleans, texts or enumerations");

	static FieldInfo Info()
	{
		FieldInfo info = FieldCodec<T>::Info();
		// isList stays false because the descriptor starts from T and not from the inner list.
		// SameType compares both flags, so a list and a 2D list never match.
		info.is2DList = true;
		return info;
	}
	static bool Parse(std::string_view cell, std::vector<std::vector<T>>& value)
	{
		std::vector<std::vector<T>> groups;
		for (const std::string_view group : DBHelper::ParserListBrackets(cell))
		{
			std::vector<T> items;
			// The text of each group is an ordinary comma list for the inner codec: "(1,2)(3)"
			// gives "1,2" and "3", so for int the result is {{1, 2}, {3}}.
			if (!FieldCodec<std::vector<T>>::Parse(group, items))
				return false;
			groups.push_back(std::move(items));
		}
		value = std::move(groups);
		return true;
	}
	static nlohmann::ordered_json ToJson(const std::vector<std::vector<T>>& value)
	{
		nlohmann::ordered_json json = nlohmann::ordered_json::array();
		for (const auto& items : value)
			json.push_back(FieldCodec<std::vector<T>>::ToJson(items));
		return json;
	}
	template <class Json> static bool FromJson(const Json& json, std::vector<std::vector<T>>& value)
	{
		if (!json.is_array())
			return false;
		std::vector<std::vector<T>> groups(json.size());
		for (size_t i = 0; i < json.size(); ++i)
			if (!FieldCodec<std::vector<T>>::FromJson(json[i], groups[i]))
				return false;
		value = std::move(groups);
		return true;
	}
};

} // namespace Korvo::Table
