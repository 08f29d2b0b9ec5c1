#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/FieldCodec.h"
#include "engine/GameObject.h"
#include "engine/ScriptableObject.h"
#include "engine/TypeInfo.h"
#include "engine/TypeName.h"

namespace Engine
{

/// The base a type is registered under when none is named: the nearest engine root.
template <typename T>
using DefaultRegistryBase =
    std::conditional_t<std::is_base_of_v<Transform, T> && !std::is_same_v<T, Transform>, Transform,
                       std::conditional_t<std::is_base_of_v<Component, T> && !std::is_same_v<T, Component>, Component,
                                          std::conditional_t<std::is_base_of_v<ScriptableObject, T> &&
                                                                 !std::is_same_v<T, ScriptableObject>,
                                                             ScriptableObject, void>>>;

/// Whether a field's values can be copied in and out (std::vector answers yes for items that
/// cannot be copied, so it looks at the items).
template <typename V> struct IsCopyableField : std::is_copy_constructible<V>
{
};
template <typename T, typename A> struct IsCopyableField<std::vector<T, A>> : IsCopyableField<T>
{
};

/// Adds the fields of one registered type. Each type registers its fields once, usually in a
/// static function of its own so that private members can be named.
template <typename T> class TypeBuilder
{
public:
	explicit TypeBuilder(TypeInfo& info) : m_info(&info) {}

	/// A field stored straight into a member.
	template <typename V> TypeBuilder& Field(std::string name, V T::*member)
	{
		Field<V>(name, [member](T& self, V value) { self.*member = std::move(value); });
		if constexpr (IsCopyableField<V>::value)
			FindOwn(name)->get = [member](const void* target)
			{ return std::any(static_cast<const T*>(target)->*member); };
		return *this;
	}

	/// A field passed to a setter `void(T&, V)`.
	template <typename V, typename Setter> TypeBuilder& Field(std::string name, Setter setter)
	{
		FieldInfo field{name,
		                [setter](void* target, const nlohmann::json& json, FieldReader& reader, std::string& error)
		                {
			                V value{};
			                if (!FieldCodec<V>::Read(json, value, reader, error))
				                return false;
			                if (target)
				                setter(*static_cast<T*>(target), std::move(value));
			                return true;
		                },
		                nullptr, nullptr};
		if constexpr (IsCopyableField<V>::value)
			field.assign = [setter](void* target, const std::any& value)
			{
				const V* typed = std::any_cast<V>(&value);
				if (typed)
					setter(*static_cast<T*>(target), *typed);
				return typed != nullptr;
			};
		for (FieldInfo& existing : m_info->m_fields)
			if (existing.name == name)
			{
				existing = std::move(field);
				return *this;
			}
		m_info->m_fields.push_back(std::move(field));
		return *this;
	}

	const TypeInfo& Info() const { return *m_info; }

private:
	FieldInfo* FindOwn(const std::string& name)
	{
		for (FieldInfo& field : m_info->m_fields)
			if (field.name == name)
				return &field;
		return nullptr;
	}

	TypeInfo* m_info;
};

/// Types by name and by C++ type: name -> factory, is-a and fields, for templates and settings
/// assets. Registration is explicit (a library's types are registered by a function of that
/// library), because self-registering statics in a static library are dropped by the linker.
class TypeRegistry
{
public:
	static TypeRegistry& Instance();

	/// Registers T (again: the same entry) under `name`, below `Base`, which must be registered
	/// already. A name taken by another type is refused with a log line.
	template <typename T, typename Base = DefaultRegistryBase<T>>
	TypeBuilder<T> Register(std::string name = TypeName<T>());

	const TypeInfo* Find(std::string_view name) const;
	const TypeInfo* Find(const std::type_info& type) const;
	template <typename T> const TypeInfo* Of() const { return Find(typeid(T)); }

	/// Lets fields of enumeration T be written by name: `names[i]` names the value i. Registering
	/// again replaces the names.
	template <typename T> void RegisterEnum(std::vector<std::string> names)
	{
		static_assert(std::is_enum_v<T>);
		m_enumNames[std::type_index(typeid(T))] = std::move(names);
	}
	const std::vector<std::string>* EnumNames(const std::type_info& type) const;

private:
	TypeRegistry();
	TypeInfo& Add(std::string name, std::type_index type, const TypeInfo* base, bool& added);

	std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> m_byName;
	std::unordered_map<std::type_index, TypeInfo*> m_byType;
	std::vector<std::unique_ptr<TypeInfo>> m_refused;
	std::unordered_map<std::type_index, std::vector<std::string>> m_enumNames;
};

template <typename T, typename Base> TypeBuilder<T> TypeRegistry::Register(std::string name)
{
	const TypeInfo* base = nullptr;
	if constexpr (!std::is_void_v<Base>)
	{
		static_assert(std::is_base_of_v<Base, T>);
		base = Of<Base>();
	}
	bool added = false;
	TypeInfo& info = Add(std::move(name), typeid(T), base, added);
	if (!added)
		return TypeBuilder<T>(info);
	if constexpr (std::is_base_of_v<Object, T>)
	{
		info.m_fromObject = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
		if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
		{
			if constexpr (std::is_base_of_v<Transform, T>)
				info.m_createObject = [](std::string objectName, Transform* parent)
				{ return GameObject::CreateWith<T>(std::move(objectName), parent); };
			else
				info.m_factory = [] { return std::unique_ptr<Object>(new T()); };
		}
	}
	return TypeBuilder<T>(info);
}

} // namespace Engine
