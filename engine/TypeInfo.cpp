#include "engine/TypeInfo.h"

#include <algorithm>

#include "engine/FieldCodec.h"
#include "engine/Object.h"
#include "engine/TypeName.h"

namespace Engine
{

std::string_view TypeInfo::SimpleName() const
{
	return SimpleTypeName(m_name);
}

bool TypeInfo::IsA(const TypeInfo& other) const
{
	for (const TypeInfo* at = this; at; at = at->m_base)
		if (at == &other)
			return true;
	return false;
}

std::unique_ptr<Object> TypeInfo::Create() const
{
	return m_factory ? m_factory() : nullptr;
}

GameObject* TypeInfo::CreateGameObject(std::string name, Transform* parent) const
{
	return m_createObject ? m_createObject(std::move(name), parent) : nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view name, const TypeInfo** owner) const
{
	for (const TypeInfo* at = this; at; at = at->m_base)
		for (const FieldInfo& field : at->m_fields)
			if (field.name == name)
			{
				if (owner)
					*owner = at;
				return &field;
			}
	return nullptr;
}

template <typename Self>
bool TypeInfo::ReadFields(const nlohmann::json& fields, Self self, FieldReader& reader, std::string& error) const
{
	if (!fields.is_object())
		return Detail::Expected("an object of fields", fields, error);
	for (const auto& [name, value] : fields.items())
		if (!FindField(name))
		{
			error = "field '" + name + "': " + m_name + " has no such field";
			return false;
		}
	// Fields are set in the order their types registered them, bases first, whatever order the
	// document lists them in: a setter may rely on those before it (a slider's range before its
	// value, a rectangle's anchors before its position).
	std::vector<const TypeInfo*> chain;
	for (const TypeInfo* at = this; at; at = at->m_base)
		chain.insert(chain.begin(), at);
	std::string problems;
	for (const TypeInfo* owner : chain)
		for (const FieldInfo& field : owner->m_fields)
		{
			const auto value = fields.find(field.name);
			// A field a derived type registered again under the same name is set once, by it.
			if (value == fields.end() || FindField(field.name) != &field)
				continue;
			std::string problem;
			if (field.set(self(*owner), *value, reader, problem))
				continue;
			problems += (problems.empty() ? "field '" : "; field '") + field.name + "': " + problem;
			// A check stops at the first fault; a clone sets every field it can.
			if (reader.IsChecking())
			{
				error = std::move(problems);
				return false;
			}
		}
	if (problems.empty())
		return true;
	error = std::move(problems);
	return false;
}

bool TypeInfo::ReadObjectFields(const nlohmann::json& fields, Object* object, FieldReader& reader,
                                std::string& error) const
{
	return ReadFields(
	    fields,
	    [object](const TypeInfo& owner) -> void*
	    { return object && owner.m_fromObject ? owner.m_fromObject(object) : nullptr; },
	    reader, error);
}

bool TypeInfo::ReadRecordFields(const nlohmann::json& fields, void* record, FieldReader& reader,
                                std::string& error) const
{
	// Records have no bases, so every field belongs to this type and takes the record as it is.
	return ReadFields(
	    fields, [record](const TypeInfo&) { return record; }, reader, error);
}

std::vector<std::string> TypeInfo::FieldNames() const
{
	std::vector<std::string> names = m_base ? m_base->FieldNames() : std::vector<std::string>();
	for (const FieldInfo& field : m_fields)
		if (std::find(names.begin(), names.end(), field.name) == names.end())
			names.push_back(field.name);
	return names;
}

void* TypeInfo::OwnerPart(const TypeInfo& owner, void* self, bool isObject)
{
	if (!isObject)
		return self;
	return owner.m_fromObject ? owner.m_fromObject(static_cast<Object*>(self)) : nullptr;
}

std::any TypeInfo::GetFieldValue(std::string_view name, const void* self, bool isObject) const
{
	const TypeInfo* owner = nullptr;
	const FieldInfo* field = self ? FindField(name, &owner) : nullptr;
	if (!field || !field->get)
		return {};
	const void* part = OwnerPart(*owner, const_cast<void*>(self), isObject);
	return part ? field->get(part) : std::any();
}

bool TypeInfo::SetFieldValue(std::string_view name, void* self, bool isObject, const std::any& value) const
{
	const TypeInfo* owner = nullptr;
	const FieldInfo* field = self ? FindField(name, &owner) : nullptr;
	if (!field || !field->assign)
		return false;
	void* part = OwnerPart(*owner, self, isObject);
	return part && field->assign(part, value);
}

} // namespace Engine
