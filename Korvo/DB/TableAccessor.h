#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Korvo/DB/ITable.h"
#include "Korvo/DB/TableRowCodec.h"
#include "Korvo/Save/JsonConvertHelper.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace Korvo::Table
{

/// The static entry of one table of row class T: loads the asset "Table" + T::TableName from the resources on
/// first use, runs every row's Initialize once and keeps the table for the process.
///
/// A missing or malformed asset is reported once (as an error naming the asset) and read as no table; every later
/// call tries the load again, so an asset that appears later is picked up.
template <class T> class TableAccessor
{
public:
	using Data = T;
	using Asset = ITable<T>;

	static std::string AssetName() { return "Table" + std::string(T::TableName); }
	static std::string RowClassName() { return AssetName() + "Data"; }

	static const Asset* GetTable()
	{
		if (!s_table)
			s_table = Load();
		return s_table.get();
	}
	static const SerializeDictionaryString<T>* Dictionary() { return GetDictionary(); }
	static const SerializeDictionaryString<T>* GetDictionary()
	{
		const Asset* table = GetTable();
		return table ? &table->tableDatas() : nullptr;
	}

	/// The row under the key; null and the warning "Not Find <row class> // KeyName : <key>" when it is missing.
	static const T* GetData(std::string_view key)
	{
		const auto* dictionary = GetDictionary();
		if (!dictionary)
			return nullptr;
		if (const T* row = dictionary->Find(key))
			return row;
		Engine::Log::Warning("Not Find " + RowClassName() + " // KeyName : " + std::string(key));
		return nullptr;
	}
	static bool Contains(std::string_view key)
	{
		const auto* dictionary = GetDictionary();
		return dictionary && dictionary->ContainsKey(key);
	}

	/// The rows as one JSON object keyed by row key, in row order; "{}" without a table.
	static std::string ToJson()
	{
		nlohmann::ordered_json json = nlohmann::ordered_json::object();
		if (const auto* dictionary = GetDictionary())
			for (const auto& [key, row] : *dictionary)
				json[key] = TableRowCodec<T>::ToJson(row);
		// Rows given to FromJson in code may hold broken UTF-8; they are written with replacement characters.
		return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
	}
	/// Adds or replaces rows from such an object; see the object form.
	static void FromJson(std::string_view text)
	{
		const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
		if (json.is_discarded())
		{
			Engine::Log::Error(AssetName() + ": FromJson was given text that is not valid JSON");
			return;
		}
		FromJson(json);
	}
	/// Each member becomes a row under its name, in order: a new key goes to the end of the row order, an existing
	/// row is replaced in place. Every new row is initialised. A member that is no valid row is reported and skipped.
	/// Position indexes are not rebuilt (a replaced row is seen through them, an added one is not).
	static void FromJson(const nlohmann::ordered_json& json)
	{
		if (!GetTable() || !json.is_object())
		{
			Engine::Log::Error(AssetName() + ": FromJson needs a loaded table and a JSON object");
			return;
		}
		for (const auto& [key, value] : json.items())
		{
			TableErrors errors;
			T row;
			if (!TableRowCodec<T>::FromJson(row, value, errors))
			{
				Engine::Log::Error(errors.Text());
				continue;
			}
			row.SetKey(key);
			row.Initialize();
			s_table->tableDatas().Set(key, std::move(row));
		}
	}

	/// Drops the cached table, so that the next use loads the asset again (tools and tests).
	static void Unload()
	{
		s_table.reset();
		s_reported = false;
	}

private:
	static std::unique_ptr<Asset> Load()
	{
		const std::string path = "Table/" + AssetName();
		const auto text = Engine::Resources::LoadText(path);
		TableErrors errors;
		std::unique_ptr<Asset> table;
		if (!text)
			errors.Add(T::TableName, "", "", "the asset \"" + path + "\" does not exist");
		else
			table = Asset::FromAssetText(*text, errors);
		if (!table)
		{
			if (!s_reported)
				Engine::Log::Error(errors.Text());
			s_reported = true;
			return nullptr;
		}
		s_reported = false;
		for (auto& entry : table->tableDatas())
			entry.second.Initialize();
		return table;
	}

	static inline std::unique_ptr<Asset> s_table;
	static inline bool s_reported = false;
};

} // namespace Korvo::Table
