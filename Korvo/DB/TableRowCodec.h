#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Korvo/DB/EnumNames.h"
#include "Korvo/DB/FieldInfo.h"
#include "Korvo/DB/TableErrors.h"

namespace Korvo::Table
{

/// Reading and writing whole rows through their columns: a row class `Row` names its table (`TableName`) and
/// lists its columns (`Columns()`).
template <class Row> class TableRowCodec
{
public:
	/// Cell 0 is the key (surrounding blanks removed), cell i + 1 column i; a missing cell reads as empty.
	static void SetData(Row& row, const std::vector<std::string>& cells, TableErrors& errors)
	{
		if (!cells.empty())
			row.SetKey(std::string(Detail::Trim(cells[0])));
		const auto& columns = Row::Columns();
		for (size_t i = 0; i < columns.size(); ++i)
		{
			const std::string_view cell = i + 1 < cells.size() ? std::string_view(cells[i + 1]) : std::string_view();
			if (!columns[i].parse(row, cell))
				errors.Add(Row::TableName, row.Key(), columns[i].info.name,
				           "cannot read " + TableErrors::Quote(cell) + " as " + columns[i].info.TypeWord());
		}
		CheckPartners(row, errors);
	}

	/// {"key": ..., then every column by name, in column order}.
	static nlohmann::ordered_json ToJson(const Row& row)
	{
		nlohmann::ordered_json json = nlohmann::ordered_json::object();
		json["key"] = row.Key();
		for (const auto& column : Row::Columns())
			json[column.info.name] = column.toJson(row);
		return json;
	}

	/// Every column must be present with a value of its type; other members are ignored.
	static bool FromJson(Row& row, const nlohmann::ordered_json& json, TableErrors& errors)
	{
		const size_t before = errors.Count();
		if (!json.is_object() || !json.contains("key") || !json["key"].is_string())
		{
			errors.Add(Row::TableName, "", "key", "a row must be an object with a text \"key\"");
			return false;
		}
		row.SetKey(json["key"].template get<std::string>());
		for (const auto& column : Row::Columns())
		{
			const auto member = json.find(column.info.name);
			if (member == json.end())
				errors.Add(Row::TableName, row.Key(), column.info.name, "missing");
			else if (!column.fromJson(row, *member))
				errors.Add(Row::TableName, row.Key(), column.info.name,
				           "cannot read " + TableErrors::Excerpt(member->dump()) + " as " + column.info.TypeWord());
		}
		CheckPartners(row, errors);
		return errors.Count() == before;
	}

	/// List columns of one partner group must be equally long, since they are read index by index together.
	static void CheckPartners(const Row& row, TableErrors& errors)
	{
		std::map<std::string_view, const FieldInfo*> first;
		std::map<std::string_view, size_t> lengths;
		for (const auto& column : Row::Columns())
		{
			if (column.partners.empty())
				continue;
			const size_t length = column.length(row);
			const auto [at, inserted] = lengths.emplace(column.partners, length);
			if (inserted)
				first[column.partners] = &column.info;
			else if (at->second != length)
				errors.Add(Row::TableName, row.Key(), column.info.name,
				           "holds " + std::to_string(length) + " items but \"" + first[column.partners]->name +
				               "\" holds " + std::to_string(at->second) + "; the two lists go together item by item");
		}
	}
};

} // namespace Korvo::Table
