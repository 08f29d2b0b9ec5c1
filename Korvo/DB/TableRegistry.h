#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/ITable.h"

namespace Korvo::Table
{

/// The tables the sheet import can fill, by table name ("Unit" for the sheet "Unit" and the asset "TableUnit").
/// The game's 19 tables and the framework's localisation table are registered from the start; other table sets
/// register theirs with Register.
class TableRegistry
{
public:
	using Factory = std::function<std::unique_ptr<ITable<>>()>;

	/// A new, empty table of that name, or null when no table has the name.
	static std::unique_ptr<ITable<>> Create(std::string_view name);
	/// The registered names, in registration order.
	static std::vector<std::string> Names();

	/// Adds a table, or replaces the factory of a name already registered.
	static void Register(std::string name, Factory factory);
};

} // namespace Korvo::Table
