#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Korvo/DB/FieldCodec.h"
#include "Korvo/DB/FieldInfo.h"

namespace Korvo::Table
{

/// One column of a row class: its name and type, and how its field is read from a cell and from and to JSON.
/// This is the row class's own description of itself, in place of reflection.
template <class Row> struct TableColumn
{
	FieldInfo info;
	/// List columns of one partner group must hold lists of equal length in every row ("spawns", "weights").
	std::string partners;
	std::function<bool(Row&, std::string_view cell)> parse;
	std::function<nlohmann::ordered_json(const Row&)> toJson;
	std::function<bool(Row&, const nlohmann::ordered_json&)> fromJson;
	/// The list length of a list column, 0 for other columns.
	std::function<size_t(const Row&)> length;
};

/// The column `name` stored in `member`.
template <class Row, class T>
TableColumn<Row> MakeColumn(std::string_view name, T Row::*member, std::string_view partners = {})
{
	TableColumn<Row> column;
	column.info = FieldCodec<T>::Info();
	column.info.name = std::string(name);
	column.partners = std::string(partners);
	column.parse = [member](Row& row, std::string_view cell) { return FieldCodec<T>::Parse(cell, row.*member); };
	column.toJson = [member](const Row& row) { return FieldCodec<T>::ToJson(row.*member); };
	column.fromJson = [member](Row& row, const nlohmann::ordered_json& json)
	{ return FieldCodec<T>::FromJson(json, row.*member); };
	if constexpr (requires(const T& value) { value.size(); } && !std::is_same_v<T, std::string>)
		column.length = [member](const Row& row) -> size_t { return (row.*member).size(); };
	else
		column.length = [](const Row&) -> size_t { return 0; };
	return column;
}

} // namespace Korvo::Table
