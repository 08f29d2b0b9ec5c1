/*
 * Keeps the rows of one sheet under their text keys and moves them between sheet, memory and asset
 * text. Import maps the sheet's columns to those of T before it reads a row, ToAssetText writes
 * keys and rows as two parallel arrays, and FromAssetText pairs them again by position. Both ways
 * in build the rows aside and compare the error count with its value at the start, so reported
 * problems keep the new rows out of the table.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Korvo/DB/ITableData.h"
#include "Korvo/DB/SerializeTableSchema.h"
#include "Korvo/DB/TableErrors.h"
#include "Korvo/DB/TableRowCodec.h"
#include "Korvo/Save/SerializableDictionary.h"

namespace Korvo::Table
{

// The argument void selects the untyped base. Its specialisation must be complete before the
// general template below, which derives from it.
template <class T = void> class ITable;

/// A table asset: the rows of one sheet, keyed by text, in sheet order.
template <> class ITable<void>
{
public:
	virtual ~ITable() = default;

	/// The sheet the table was imported from.
	std::string sheetName;

	virtual int Count() const = 0;
	virtual std::vector<std::string> GetKeys() const = 0;
	virtual const ITableData* GetITableData(std::string_view key) const = 0;
	/// Replaces the rows by those of the sheet; on any error the table keeps its rows and the answer is false.
	virtual bool Import(const SerializeTableSchema& schema, TableErrors& errors) = 0;
	/// The asset file's text.
	virtual std::string ToAssetText() const = 0;
};

/// The typed table asset of the row class T.
///
/// Asset text: {"sheetName": ..., "_tableDatas": {"m_keys": [keys], "m_values": [rows]}}, one key or row per line,
/// rows in the form of TableRowCodec.
template <class T> class ITable : public ITable<void>
{
public:
	SerializeDictionaryString<T>& tableDatas() { return _tableDatas; }
	const SerializeDictionaryString<T>& tableDatas() const { return _tableDatas; }

	int Count() const override { return static_cast<int>(_tableDatas.Count()); }
	std::vector<std::string> GetKeys() const override { return _tableDatas.Keys(); }
	const ITableData* GetITableData(std::string_view key) const override { return GetData(key); }
	/// The row under the key, or null (no message).
	const T* GetData(std::string_view key) const { return _tableDatas.Find(key); }
	/// A field's column name: the field name without one leading "_" ("_key" is "key").
	static std::string RemoveUnderBarToken(std::string_view fieldName)
	{
		return std::string(fieldName.starts_with('_') ? fieldName.substr(1) : fieldName);
	}

	bool Import(const SerializeTableSchema& schema, TableErrors& errors) override
	{
		// The list may already hold entries from earlier work, so only growth past this count
		// means that this import failed.
		const size_t before = errors.Count();
		const auto cellIndexes = MatchColumns(schema, errors);
		// With a missing column cellIndexes is too short and later cells would land in the wrong
		// fields, so no row is read.
		if (errors.Count() != before)
			return false;
		SerializeDictionaryString<T> rows;
		std::map<std::string, int, std::less<>> lines;
		for (const auto& sheetRow : schema.rows)
		{
			std::vector<std::string> cells;
			cells.reserve(cellIndexes.size());
			// Puts the cells in the order of T's columns: with the indexes {0, 2, 1} the row {"k",
			// "x", "y"} becomes {"k", "y", "x"}. A row shorter than the header gives empty cells
			// for the rest.
			for (const size_t index : cellIndexes)
				cells.push_back(index < sheetRow.datas.size() ? sheetRow.datas[index] : std::string());
			T row;
			row.SetData(cells, errors);
			// On a repeated key emplace keeps the old entry, so each repeat is reported against
			// the line where the key first stood.
			const auto [at, inserted] = lines.emplace(row.Key(), sheetRow.line);
			if (!inserted)
				errors.Add(T::TableName, row.Key(), "",
				           "line " + std::to_string(sheetRow.line) + " repeats the key of line " +
				               std::to_string(at->second));
			else
				rows.Add(row.Key(), std::move(row));
		}
		if (errors.Count() != before)
			return false;
		sheetName = schema.sheetName;
		_tableDatas = std::move(rows);
		return true;
	}

	std::string ToAssetText() const override
	{
		std::string text = "{\n\t\"sheetName\": " + nlohmann::ordered_json(sheetName).dump() +
		                   ",\n\t\"_tableDatas\": {\n\t\t\"m_keys\": [";
		// This call and the one for the rows walk the same dictionary, so key i and row i end up
		// at the same position, as FromAssetText expects.
		AppendLines(text, [](const auto& entry) { return nlohmann::ordered_json(entry.first).dump(); });
		text += "],\n\t\t\"m_values\": [";
		AppendLines(text, [](const auto& entry) { return TableRowCodec<T>::ToJson(entry.second).dump(); });
		text += "]\n\t}\n}\n";
		return text;
	}

	/// The table read from asset text, or null with the problems in `errors`.
	static std::unique_ptr<ITable> FromAssetText(std::string_view text, TableErrors& errors)
	{
		nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
		if (json.is_discarded())
		{
			errors.Add(T::TableName, "", "", "the asset is not valid JSON");
			return nullptr;
		}
		const auto* keys = Member(json, "_tableDatas", "m_keys");
		const auto* values = Member(json, "_tableDatas", "m_values");
		// The order matters: contains guards operator[], which would insert a missing member into
		// this non-const object. ordered_json keeps its members in a vector, so an insertion could
		// also leave keys and values dangling.
		if (!json.is_object() || !json.contains("sheetName") || !json["sheetName"].is_string() || !keys ||
		    !keys->is_array() || !values || !values->is_array())
		{
			errors.Add(T::TableName, "", "",
			           "the asset must hold \"sheetName\" and \"_tableDatas\" with the arrays \"m_keys\" and "
			           "\"m_values\"");
			return nullptr;
		}
		if (keys->size() != values->size())
		{
			errors.Add(T::TableName, "", "",
			           "\"m_keys\" holds " + std::to_string(keys->size()) + " keys but \"m_values\" holds " +
			               std::to_string(values->size()) + " rows");
			return nullptr;
		}
		auto table = std::make_unique<ITable>();
		table->sheetName = json["sheetName"].template get<std::string>();
		if (!table->ReadRows(*keys, *values, errors))
			return nullptr;
		return table;
	}

private:
	/// For each column of T, the sheet column that feeds it; the key first.
	std::vector<size_t> MatchColumns(const SerializeTableSchema& schema, TableErrors& errors) const
	{
		const std::string_view table = T::TableName;
		// Sheet column 0 is the key whatever its name, so it is entered beforehand and both loops
		// over the sheet's columns start at 1.
		std::vector<size_t> indexes{0};
		std::vector<bool> used(schema.fieldInfos.size(), false);
		if (!used.empty())
			used[0] = true;
		for (const auto& column : T::Columns())
		{
			const FieldInfo* match = nullptr;
			// The first column of the name wins; a second one stays unused and is reported by the
			// last loop. A skipped column does not count as a match, so a needed column marked to
			// be skipped is reported as missing.
			for (size_t i = 1; i < schema.fieldInfos.size() && !match; ++i)
				if (!schema.fieldInfos[i].skip && schema.fieldInfos[i].name == column.info.name)
				{
					match = &schema.fieldInfos[i];
					used[i] = true;
					indexes.push_back(i);
				}
			if (!match)
				errors.Add(table, "", column.info.name, "the sheet has no such column");
			else if (!match->SameType(column.info))
				errors.Add(table, "", column.info.name,
				           "the sheet declares the type \"" + match->TypeWord() + "\" but the table needs \"" +
				               column.info.TypeWord() + "\"");
		}
		for (size_t i = 1; i < schema.fieldInfos.size(); ++i)
			if (!used[i] && !schema.fieldInfos[i].skip)
				errors.Add(table, "", schema.fieldInfos[i].name,
				           "the sheet column is not a column of the table (mark it DB_IGNORE to keep it out)");
		return indexes;
	}

	bool ReadRows(const nlohmann::ordered_json& keys, const nlohmann::ordered_json& values, TableErrors& errors)
	{
		const size_t before = errors.Count();
		std::vector<std::string> storedKeys;
		std::vector<T> rows;
		std::map<std::string, size_t, std::less<>> seen;
		for (size_t i = 0; i < keys.size(); ++i)
		{
			T row;
			// Only a row that was read is compared with its stored key, because after a failed
			// read row.Key() may not be set.
			const bool read = TableRowCodec<T>::FromJson(row, values[i], errors);
			const std::string key = keys[i].is_string() ? keys[i].template get<std::string>() : std::string();
			if (!keys[i].is_string())
				errors.Add(T::TableName, "", "", "m_keys[" + std::to_string(i) + "] is not a text");
			else if (read && key != row.Key())
				errors.Add(T::TableName, key, "key", "the row's own key is \"" + row.Key() + "\"");
			else if (!seen.emplace(key, i).second)
				errors.Add(T::TableName, key, "", "the key appears twice");
			storedKeys.push_back(key);
			rows.push_back(std::move(row));
		}
		if (errors.Count() != before)
			return false;
		// Both arrays must be in place before OnAfterDeserialize, whose answer decides whether
		// FromAssetText returns the table.
		_tableDatas.m_keys = std::move(storedKeys);
		_tableDatas.m_values = std::move(rows);
		return _tableDatas.OnAfterDeserialize();
	}

	template <class Format> void AppendLines(std::string& text, Format format) const
	{
		// The separator goes before each entry, so no comma trails the last one, and an empty
		// table leaves the brackets as [].
		bool first = true;
		for (const auto& entry : _tableDatas)
		{
			text += first ? "\n\t\t\t" : ",\n\t\t\t";
			text += format(entry);
			first = false;
		}
		if (!first)
			text += "\n\t\t";
	}

	// The pointer refers into json and stays valid only while json lives unchanged. Null means
	// that a member is missing, or that json or its outer member is no object.
	static const nlohmann::ordered_json* Member(const nlohmann::ordered_json& json, const char* outer,
	                                            const char* inner)
	{
		if (!json.is_object())
			return nullptr;
		const auto at = json.find(outer);
		if (at == json.end() || !at->is_object())
			return nullptr;
		const auto in = at->find(inner);
		return in == at->end() ? nullptr : &*in;
	}

	SerializeDictionaryString<T> _tableDatas;
};

} // namespace Korvo::Table
