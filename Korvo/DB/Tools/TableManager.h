#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Korvo/Core/FolderField.h"
#include "Korvo/DB/ITable.h"
#include "Korvo/DB/TableRegistry.h"
#include "Korvo/Save/SerializableDictionary.h"

namespace Korvo::Table
{

/// The table tool's settings and its stored sign-in to the spreadsheet service. They live in one file of the
/// user's configuration folder (DefaultPath) that only the user can read, since it holds the download tokens.
class TableManager
{
public:
	/// The design workbook's id at the spreadsheet service.
	std::string spreadSheetName;
	FolderField assetFolder;
	FolderField scriptFolder;
	std::string code;
	/// The class-name prefixes of the framework's and the app's table accessors ("Korvo", "").
	std::string corePrefixName = "Korvo";
	std::string prefixName;
	/// The tables of the last import, by table name; not stored.
	SerializeDictionaryString<std::shared_ptr<ITable<>>> tables;
	std::string accessToken;
	std::string refreshToken;
	/// The Unix time (seconds, as text) at which the access token was issued.
	std::string accessTokenTimeout;

	const SerializeDictionaryString<std::shared_ptr<ITable<>>>& GetSchemaAll() const { return tables; }
	/// The table of the row class Row, or null when none is held or it holds other rows.
	template <class Row> ITable<Row>* GetSchema() const
	{
		const auto* table = tables.Find(std::string(Row::TableName));
		return table ? dynamic_cast<ITable<Row>*>(table->get()) : nullptr;
	}
	/// A new, empty table of the table named so, or null when the tool knows no such table.
	static std::unique_ptr<ITable<>> GetType(std::string_view name) { return TableRegistry::Create(name); }

	/// $XDG_CONFIG_HOME/korvo-tables/settings.json, or ~/.config/korvo-tables/settings.json.
	static std::filesystem::path DefaultPath();
	/// The settings of the file; a missing file gives the defaults. False with `error` naming the file when it
	/// cannot be read, is no settings file, or others than its owner may read it.
	static bool Load(const std::filesystem::path& path, TableManager& settings, std::string& error);
	/// Writes the settings readable by the user alone (folder 0700, file 0600), replacing the file at once.
	bool Save(const std::filesystem::path& path, std::string& error) const;
};

} // namespace Korvo::Table
