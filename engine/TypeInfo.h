#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine
{

class FieldReader;
class GameObject;
class Object;
class Transform;

/// One registered field: its name and a setter that decodes a JSON value into it. With a null
/// target the setter only checks the value.
struct FieldInfo
{
	std::string name;
	std::function<bool(void* target, const nlohmann::json& value, FieldReader& reader, std::string& error)> set;
	/// The member's value, for fields stored straight into a member; null for setter fields.
	std::function<std::any(const void* target)> get;
	/// Stores a value of the field's own type; false for a value of another type.
	std::function<bool(void* target, const std::any& value)> assign;
};

/// What the type registry knows of one class: its name, its base, how to make one and its
/// fields. This stands in for run-time reflection.
class TypeInfo
{
public:
	TypeInfo(std::string name, std::type_index type, const TypeInfo* base)
	    : m_name(std::move(name)), m_type(type), m_base(base)
	{
	}

	/// The full name ("Space.Inner.Kind").
	const std::string& Name() const { return m_name; }
	std::string_view SimpleName() const;
	std::type_index Type() const { return m_type; }
	const TypeInfo* Base() const { return m_base; }
	/// This type or one of its bases is `other`.
	bool IsA(const TypeInfo& other) const;

	/// Engine objects (components, transforms, settings assets) have a factory; records and
	/// abstract classes do not.
	bool CanCreate() const { return static_cast<bool>(m_factory); }
	std::unique_ptr<Object> Create() const;
	/// For transform types: a new game object whose transform is of this type.
	bool IsTransform() const { return static_cast<bool>(m_createObject); }
	GameObject* CreateGameObject(std::string name, Transform* parent) const;

	/// Reads every member of a JSON object as a field of `object` (null: only checks).
	bool ReadObjectFields(const nlohmann::json& fields, Object* object, FieldReader& reader, std::string& error) const;
	/// The same for a record, a plain struct of this type at `record`.
	bool ReadRecordFields(const nlohmann::json& fields, void* record, FieldReader& reader, std::string& error) const;
	/// The field of this name here or in a base, with the type that registered it.
	const FieldInfo* FindField(std::string_view name, const TypeInfo** owner = nullptr) const;

	/// The names of every field, the bases' first, each in the order it was registered.
	std::vector<std::string> FieldNames() const;
	/// The value of the named field of `self` (an Object of this type when `isObject`, else a
	/// record); empty when there is no such field or it cannot be read back.
	std::any GetFieldValue(std::string_view name, const void* self, bool isObject) const;
	/// Stores the value into the named field of `self`; false when there is no such field or the
	/// value is of another type.
	bool SetFieldValue(std::string_view name, void* self, bool isObject, const std::any& value) const;

private:
	template <typename T> friend class TypeBuilder;
	friend class TypeRegistry;
	/// The address of the part of `self` that `owner` registered fields on.
	static void* OwnerPart(const TypeInfo& owner, void* self, bool isObject);
	template <typename Self>
	bool ReadFields(const nlohmann::json& fields, Self self, FieldReader& reader, std::string& error) const;

	std::string m_name;
	std::type_index m_type;
	const TypeInfo* m_base;
	std::function<std::unique_ptr<Object>()> m_factory;
	std::function<void*(Object*)> m_fromObject;
	std::function<GameObject*(std::string, Transform*)> m_createObject;
	std::vector<FieldInfo> m_fields;
};

} // namespace Engine
