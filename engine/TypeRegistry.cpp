/*
 * Keeps the table of registered types, by name and by C++ type, and reads JSON values for their
 * fields. The Register template calls Add, the one place where entries are made, and fills in a
 * factory only when Add reports a new entry. A base has to be registered before the types below
 * it, because its entry is looked up at that moment. The reading functions in Detail return false
 * with a message in `error`; the lookups there go to the shared instance.
 */
#include "engine/TypeRegistry.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Transform.h"

namespace Engine
{

TypeRegistry& TypeRegistry::Instance()
{
	// Never deleted, so entries stay usable while other statics are destroyed at exit.
	static TypeRegistry* registry = new TypeRegistry();
	return *registry;
}

TypeRegistry::TypeRegistry()
{
	// Component goes first because registering Transform looks its entry up as the base. The calls
	// work on this object directly, as Instance() is still initialising its static.
	Register<Component, void>("Component");
	Register<Transform, Component>("Transform")
	    .Field<Vector3>("position", [](Transform& t, Vector3 v) { t.SetLocalPosition(v); })
	    .Field<Quaternion>("rotation", [](Transform& t, Quaternion q) { t.SetLocalRotation(q); })
	    .Field<Vector3>("scale", [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
	Register<ScriptableObject, void>();
}

TypeInfo& TypeRegistry::Add(std::string name, std::type_index type, const TypeInfo* base, bool& added)
{
	added = false;
	// The C++ type decides first: registering a type again under another name returns the old
	// entry and drops the new name.
	if (auto known = m_byType.find(type); known != m_byType.end())
		return *known->second;
	if (auto taken = m_byName.find(name); taken != m_byName.end())
	{
		Log::Error("type name '" + name + "' is registered for another type; the second registration is ignored");
		// Kept out of both maps, so Find never returns it, yet owned here so that the caller's
		// builder has a live entry to add fields to.
		return *m_refused.emplace_back(std::make_unique<TypeInfo>(name, type, base));
	}
	auto owned = std::make_unique<TypeInfo>(name, type, base);
	TypeInfo& info = *owned;
	m_byName.emplace(std::move(name), std::move(owned));
	m_byType.emplace(type, &info);
	added = true;
	return info;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const
{
	const auto found = m_byName.find(name);
	return found == m_byName.end() ? nullptr : found->second.get();
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const
{
	const auto found = m_byType.find(std::type_index(type));
	return found == m_byType.end() ? nullptr : found->second;
}

const std::vector<std::string>* TypeRegistry::EnumNames(const std::type_info& type) const
{
	const auto found = m_enumNames.find(std::type_index(type));
	return found == m_enumNames.end() ? nullptr : &found->second;
}

namespace Detail
{

std::string Quote(const nlohmann::json& value)
{
	std::string text = value.dump();
	if (text.size() > 48)
		text = text.substr(0, 45) + "...";
	return text;
}

bool Expected(const char* what, const nlohmann::json& value, std::string& error)
{
	error = std::string("expected ") + what + ", found " + Quote(value);
	return false;
}

// `out` needs room for `most` floats. A failure may leave the first ones written; on success,
// places past the array's size keep their old values, which ReadColor uses for alpha.
bool ReadFloats(const nlohmann::json& value, float* out, size_t least, size_t most, const char* what,
                std::string& error)
{
	if (!value.is_array() || value.size() < least || value.size() > most)
		return Expected(what, value, error);
	for (size_t i = 0; i < value.size(); ++i)
	{
		// Checked after conversion to float: 1e39 is finite as a double but not here.
		if (!value[i].is_number() || !std::isfinite(value[i].get<float>()))
			return Expected(what, value, error);
		out[i] = value[i].get<float>();
	}
	return true;
}

bool ReadColor(const nlohmann::json& value, Color& out, std::string& error)
{
	constexpr const char* kWhat = "[r, g, b], [r, g, b, a] or \"#RRGGBB(AA)\"";
	if (value.is_string())
	{
		const std::string text = value.get<std::string>();
		// Length and digits are checked first because std::stoul throws on text without digits and
		// accepts a sign.
		if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
		    text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
			return Expected(kWhat, value, error);
		const auto byte = [&text](size_t at)
		{ return static_cast<uint8_t>(std::stoul(text.substr(at, 2), nullptr, 16)); };
		// "#FF8000" gives 255, 128, 0 with alpha 255; "#FF800080" has alpha 128.
		out = Rgb(byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 255);
		return true;
	}
	float rgba[4] = {1.0f, 1.0f, 1.0f, 1.0f};
	if (!ReadFloats(value, rgba, 3, 4, kWhat, error))
		return false;
	out = {rgba[0], rgba[1], rgba[2], rgba[3]};
	return true;
}

bool ReadRecord(const std::type_info& type, const nlohmann::json& value, void* out, FieldReader& reader,
                std::string& error)
{
	const TypeInfo* info = TypeRegistry::Instance().Find(type);
	if (!info)
	{
		error = "the record type is not registered";
		return false;
	}
	return info->ReadRecordFields(value, out, reader, error);
}

const TypeInfo* FindTypeInfo(const std::type_info& type)
{
	return TypeRegistry::Instance().Find(type);
}

const std::vector<std::string>* FindEnumNames(const std::type_info& type)
{
	return TypeRegistry::Instance().EnumNames(type);
}

// The position in `names` is the value: with {"Off", "On"}, both "On" and 1 give 1, while 2 fails
// and leaves `out` alone.
bool ReadEnumName(const nlohmann::json& value, const std::vector<std::string>& names, int64_t& out, std::string& error)
{
	if (value.is_string())
	{
		const auto found = std::find(names.begin(), names.end(), value.get<std::string>());
		if (found != names.end())
		{
			out = found - names.begin();
			return true;
		}
	}
	else if (value.is_number_integer() && value.get<int64_t>() >= 0 &&
	         value.get<int64_t>() < static_cast<int64_t>(names.size()))
	{
		out = value.get<int64_t>();
		return true;
	}
	std::string choices;
	for (const std::string& name : names)
		choices += (choices.empty() ? "\"" : ", \"") + name + "\"";
	error = "expected one of " + choices + ", found " + Quote(value);
	return false;
}

} // namespace Detail

} // namespace Engine
