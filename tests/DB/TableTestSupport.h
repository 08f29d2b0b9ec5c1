#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Korvo/DB/Table.h"
#include "Korvo/DB/Tools/SheetImport.h"
#include "engine/Resources.h"
#include "engine/TempFolder.h"

namespace TableTest
{

using Rows = std::vector<std::vector<std::string>>;

/// The TSV text of a sheet for the row class Row: its header rows from the class's own columns, then the rows
/// (key first; cells left out read as empty).
template <class Row> std::string SheetFor(const Rows& rows)
{
	std::string names = "DB_FIELD_NAMES";
	std::string types = "DB_FIELD_TYPES";
	for (const auto& column : Row::Columns())
	{
		names += "\t" + column.info.name;
		types += "\t" + column.info.TypeWord();
	}
	std::string text = names + "\n" + types + "\n";
	for (const auto& row : rows)
	{
		std::string line;
		for (size_t i = 0; i < row.size(); ++i)
			line += (i ? "\t" : "") + row[i];
		text += line + "\n";
	}
	return text;
}

/// The asset text the import makes of those rows; fails the test on an import error.
template <class Row> std::string AssetFor(const Rows& rows)
{
	Korvo::Table::SheetFile sheet;
	Korvo::Table::TableErrors errors;
	std::string asset;
	EXPECT_TRUE(Korvo::Table::SheetReader::Read(std::string(Row::TableName), SheetFor<Row>(rows),
	                                            Korvo::Table::SheetReader::Format::Tsv, sheet, errors) &&
	            Korvo::Table::SheetImport::ImportSheet(sheet, asset, errors))
	    << errors.Text();
	return asset;
}

/// Points the resources at a temporary folder and drops every cached table, before and after.
class TempResources : public TempFolder
{
public:
	TempResources() : m_previous(Engine::Resources::Root())
	{
		Engine::Resources::SetRoot(Path());
		Korvo::Table::Table::Unload();
	}
	~TempResources()
	{
		Korvo::Table::Table::Unload();
		Engine::Resources::SetRoot(m_previous);
	}

	template <class Row> void WriteTable(const Rows& rows) const
	{
		Write("Table/Table" + std::string(Row::TableName) + ".json", AssetFor<Row>(rows));
	}

private:
	std::filesystem::path m_previous;
};

} // namespace TableTest
