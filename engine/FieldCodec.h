#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Ease.h"

namespace Engine
{

class AnimatorController;
class AudioClip;
class AudioMixerGroup;
struct Sprite;

/// Decoding of one field value from the JSON of a template or a settings asset. Each
/// specialisation has `Read(json, out, reader, error)`, false with a message on a bad value.
/// Any type without a specialisation is read as a record registered in the type registry.
template <typename T, typename Enable = void> struct FieldCodec;

namespace Detail
{
/// A short quote of a JSON value for error messages.
std::string Quote(const nlohmann::json& value);
bool Expected(const char* what, const nlohmann::json& value, std::string& error);
bool ReadFloats(const nlohmann::json& value, float* out, size_t least, size_t most, const char* what,
                std::string& error);
bool ReadColor(const nlohmann::json& value, Color& out, std::string& error);
/// Reads a JSON object into a registered record; defined with the registry.
bool ReadRecord(const std::type_info& type, const nlohmann::json& value, void* out, FieldReader& reader,
                std::string& error);
const TypeInfo* FindTypeInfo(const std::type_info& type);
/// The names an enumeration registered (value i is names[i]), or null when it registered none.
const std::vector<std::string>* FindEnumNames(const std::type_info& type);
/// One of `names` or its number.
bool ReadEnumName(const nlohmann::json& value, const std::vector<std::string>& names, int64_t& out, std::string& error);
} // namespace Detail

template <> struct FieldCodec<bool>
{
	static bool Read(const nlohmann::json& value, bool& out, FieldReader&, std::string& error)
	{
		if (!value.is_boolean())
			return Detail::Expected("true or false", value, error);
		out = value.get<bool>();
		return true;
	}
};

template <typename T> struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>
{
	static bool Read(const nlohmann::json& value, T& out, FieldReader&, std::string& error)
	{
		if (value.is_number_integer())
		{
			if (value.is_number_unsigned())
			{
				const auto number = value.get<uint64_t>();
				if (number > static_cast<uint64_t>(std::numeric_limits<T>::max()))
					return Detail::Expected("a smaller integer", value, error);
				out = static_cast<T>(number);
				return true;
			}
			const auto number = value.get<int64_t>();
			if (number < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
			    (number > 0 && static_cast<uint64_t>(number) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
				return Detail::Expected("an integer in range", value, error);
			out = static_cast<T>(number);
			return true;
		}
		// 3.0 is an integer; 3.5 is not.
		if (value.is_number_float())
		{
			const double number = value.get<double>();
			if (std::floor(number) == number && number >= static_cast<double>(std::numeric_limits<T>::min()) &&
			    number <= static_cast<double>(std::numeric_limits<T>::max()))
			{
				out = static_cast<T>(number);
				return true;
			}
		}
		return Detail::Expected("an integer", value, error);
	}
};

template <typename T> struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>>
{
	static bool Read(const nlohmann::json& value, T& out, FieldReader&, std::string& error)
	{
		if (!value.is_number())
			return Detail::Expected("a number", value, error);
		const double number = value.get<double>();
		if (!std::isfinite(static_cast<T>(number)))
			return Detail::Expected("a finite number", value, error);
		out = static_cast<T>(number);
		return true;
	}
};

/// Enumerations are written by name when their names are registered (TypeRegistry::RegisterEnum),
/// or as their numbers.
template <typename T> struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>>
{
	static bool Read(const nlohmann::json& value, T& out, FieldReader& reader, std::string& error)
	{
		if (const std::vector<std::string>* names = Detail::FindEnumNames(typeid(T)))
		{
			int64_t index = 0;
			if (!Detail::ReadEnumName(value, *names, index, error))
				return false;
			out = static_cast<T>(index);
			return true;
		}
		std::underlying_type_t<T> number{};
		if (!FieldCodec<std::underlying_type_t<T>>::Read(value, number, reader, error))
			return false;
		out = static_cast<T>(number);
		return true;
	}
};

template <> struct FieldCodec<std::string>
{
	static bool Read(const nlohmann::json& value, std::string& out, FieldReader&, std::string& error)
	{
		if (!value.is_string())
			return Detail::Expected("a text", value, error);
		out = value.get<std::string>();
		return true;
	}
};

template <> struct FieldCodec<nlohmann::json>
{
	static bool Read(const nlohmann::json& value, nlohmann::json& out, FieldReader&, std::string&)
	{
		out = value;
		return true;
	}
};

template <> struct FieldCodec<Vector2>
{
	static bool Read(const nlohmann::json& value, Vector2& out, FieldReader&, std::string& error)
	{
		float xy[2] = {};
		if (!Detail::ReadFloats(value, xy, 2, 2, "[x, y]", error))
			return false;
		out = {xy[0], xy[1]};
		return true;
	}
};

template <> struct FieldCodec<Vector3>
{
	static bool Read(const nlohmann::json& value, Vector3& out, FieldReader&, std::string& error)
	{
		float xyz[3] = {};
		if (!Detail::ReadFloats(value, xyz, 2, 3, "[x, y] or [x, y, z]", error))
			return false;
		out = {xyz[0], xyz[1], xyz[2]};
		return true;
	}
};

template <> struct FieldCodec<Vector4>
{
	static bool Read(const nlohmann::json& value, Vector4& out, FieldReader&, std::string& error)
	{
		float v[4] = {};
		if (!Detail::ReadFloats(value, v, 4, 4, "[x, y, z, w]", error))
			return false;
		out = {v[0], v[1], v[2], v[3]};
		return true;
	}
};

template <> struct FieldCodec<Rect>
{
	static bool Read(const nlohmann::json& value, Rect& out, FieldReader&, std::string& error)
	{
		float v[4] = {};
		if (!Detail::ReadFloats(value, v, 4, 4, "[x, y, width, height]", error))
			return false;
		out = {v[0], v[1], v[2], v[3]};
		return true;
	}
};

/// A rotation is written as Euler angles in degrees: [z] for a turn in the plane, or [x, y, z].
template <> struct FieldCodec<Quaternion>
{
	static bool Read(const nlohmann::json& value, Quaternion& out, FieldReader&, std::string& error)
	{
		if (value.is_number())
		{
			out = Quaternion::Euler(0.0f, 0.0f, value.get<float>());
			return true;
		}
		float v[3] = {};
		if (!Detail::ReadFloats(value, v, 3, 3, "degrees z or [x, y, z]", error))
			return false;
		out = Quaternion::Euler(v[0], v[1], v[2]);
		return true;
	}
};

/// A colour is [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <> struct FieldCodec<Color>
{
	static bool Read(const nlohmann::json& value, Color& out, FieldReader&, std::string& error)
	{
		return Detail::ReadColor(value, out, error);
	}
};

/// A curve is written as AnimationCurve::FromJson reads it (an object with "keys", or a list of keys).
template <> struct FieldCodec<AnimationCurve>
{
	static bool Read(const nlohmann::json& value, AnimationCurve& out, FieldReader&, std::string& error)
	{
		std::optional<AnimationCurve> curve = AnimationCurve::FromJson(value, &error);
		if (!curve)
			return false;
		out = std::move(*curve);
		return true;
	}
};

/// An ease is written by name ("InOutSine") or as its number.
template <> struct FieldCodec<Ease>
{
	static bool Read(const nlohmann::json& value, Ease& out, FieldReader&, std::string& error)
	{
		if (value.is_string())
		{
			const std::optional<Ease> named = EaseFunction::FromName(value.get<std::string>());
			if (!named)
				return Detail::Expected("the name of an ease", value, error);
			out = *named;
			return true;
		}
		if (!value.is_number_integer() || value.get<int64_t>() < 0 ||
		    value.get<int64_t>() > static_cast<int64_t>(Ease::InOutBounce))
			return Detail::Expected("an ease name or number", value, error);
		out = static_cast<Ease>(value.get<int64_t>());
		return true;
	}
};

template <typename T> struct FieldCodec<std::vector<T>>
{
	static bool Read(const nlohmann::json& value, std::vector<T>& out, FieldReader& reader, std::string& error)
	{
		if (!value.is_array())
			return Detail::Expected("a list", value, error);
		out.clear();
		out.reserve(value.size());
		for (size_t i = 0; i < value.size(); ++i)
		{
			T item{};
			if (!FieldCodec<T>::Read(value[i], item, reader, error))
			{
				error = "[" + std::to_string(i) + "]: " + error;
				return false;
			}
			out.push_back(std::move(item));
		}
		return true;
	}
};

/// A value that may be absent, written as null.
template <typename T> struct FieldCodec<std::optional<T>>
{
	static bool Read(const nlohmann::json& value, std::optional<T>& out, FieldReader& reader, std::string& error)
	{
		if (value.is_null())
		{
			out.reset();
			return true;
		}
		T item{};
		if (!FieldCodec<T>::Read(value, item, reader, error))
			return false;
		out = std::move(item);
		return true;
	}
};

/// A sprite is written by name (null for none). Atlases are registered while the program runs, so
/// the name is looked up when a clone is built: in the registered atlases, then the engine's own.
template <> struct FieldCodec<std::shared_ptr<const Sprite>>
{
	static bool Read(const nlohmann::json& value, std::shared_ptr<const Sprite>& out, FieldReader& reader,
	                 std::string& error);
};

/// A sound clip is written as its resource path ("Sound/Clips/Hit", ".wav" implied), or null.
template <> struct FieldCodec<std::shared_ptr<const AudioClip>>
{
	static bool Read(const nlohmann::json& value, std::shared_ptr<const AudioClip>& out, FieldReader& reader,
	                 std::string& error);
};

/// An animator controller is written as its resource path, or null.
template <> struct FieldCodec<std::shared_ptr<const AnimatorController>>
{
	static bool Read(const nlohmann::json& value, std::shared_ptr<const AnimatorController>& out, FieldReader& reader,
	                 std::string& error);
};

/// A mixer group is written as {"mixer": "Sound/Mixers/Master", "group": "Music"} (the group by
/// name or path in that mixer), or null for none.
template <> struct FieldCodec<AudioMixerGroup*>
{
	static bool Read(const nlohmann::json& value, AudioMixerGroup*& out, FieldReader& reader, std::string& error);
};

/// A reference to another object of the same template, written as its path from the template's
/// root ("." for the root itself, "Body/Weapon" below it) or null for none.
template <typename T> struct FieldCodec<Ref<T>>
{
	static bool Read(const nlohmann::json& value, Ref<T>& out, FieldReader& reader, std::string& error)
	{
		if (value.is_null())
		{
			out = nullptr;
			return true;
		}
		if (!value.is_string())
			return Detail::Expected("an object path or null", value, error);
		const TypeInfo* required = nullptr;
		if constexpr (!std::is_same_v<T, GameObject>)
			required = Detail::FindTypeInfo(typeid(T));
		GameObject* object = nullptr;
		if (!reader.Reference(value.get<std::string>(), required, object, error))
			return false;
		if (!object)
			return true;
		if constexpr (std::is_same_v<T, GameObject>)
			out = object;
		else
		{
			T* component = object->GetComponent<T>();
			if (!component)
			{
				error = "'" + value.get<std::string>() + "' has no such component";
				return false;
			}
			out = component;
		}
		return true;
	}
};

/// Registered records (plain structs with registered fields).
template <typename T, typename Enable> struct FieldCodec
{
	static_assert(std::is_class_v<T>, "no decoder for this field type");
	static bool Read(const nlohmann::json& value, T& out, FieldReader& reader, std::string& error)
	{
		return Detail::ReadRecord(typeid(T), value, &out, reader, error);
	}
};

} // namespace Engine
