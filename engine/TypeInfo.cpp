#include "engine/TypeInfo.h"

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
	{
		const TypeInfo* owner = nullptr;
		const FieldInfo* field = FindField(name, &owner);
		if (!field)
		{
			error = "field '" + name + "': " + m_name + " has no such field";
			return false;
		}
		std::string problem;
		if (!field->set(self(*owner), value, reader, problem))
		{
			error = "field '" + name + "': " + problem;
			return false;
		}
	}
	return true;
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

} // namespace Engine
