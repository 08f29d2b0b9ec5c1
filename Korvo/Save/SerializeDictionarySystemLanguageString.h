#pragma once

#include <string>

#include "Korvo/Save/SerializableDictionary.h"
#include "engine/FieldCodec.h"

namespace Korvo
{

/// Texts by device language, keyed by the language's name as the device reports it ("English",
/// "Korean"). In an asset it is written as its two parallel arrays:
/// {"m_keys": ["English"], "m_values": ["..."]}.
class SerializeDictionarySystemLanguageString : public SerializableDictionary<std::string, std::string>
{
};

} // namespace Korvo

namespace Engine
{

template <> struct FieldCodec<Korvo::SerializeDictionarySystemLanguageString>
{
	static bool Read(const nlohmann::json& value, Korvo::SerializeDictionarySystemLanguageString& out,
	                 FieldReader& reader, std::string& error)
	{
		if (!value.is_object() || !value.contains("m_keys") || !value.contains("m_values"))
			return Detail::Expected("{\"m_keys\": [...], \"m_values\": [...]}", value, error);
		std::vector<std::string> keys;
		std::vector<std::string> values;
		for (auto [name, list] : {std::pair{"m_keys", &keys}, std::pair{"m_values", &values}})
			if (!FieldCodec<std::vector<std::string>>::Read(value[name], *list, reader, error))
			{
				error = std::string(name) + error;
				return false;
			}
		if (keys.size() != values.size())
		{
			error = std::to_string(keys.size()) + " keys but " + std::to_string(values.size()) + " values";
			return false;
		}
		out.m_keys = std::move(keys);
		out.m_values = std::move(values);
		return out.OnAfterDeserialize();
	}
};

} // namespace Engine
