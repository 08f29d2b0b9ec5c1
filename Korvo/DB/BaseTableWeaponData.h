#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/ITableData.h"
#include "Korvo/DB/TableColumn.h"

namespace Korvo::Table
{

/// The columns of the table Weapon: weapons (no reader in the game).
class BaseTableWeaponData : public ITableData
{
public:
	static constexpr std::string_view TableName = "Weapon";

	using ITableData::ITableData;

	/// The columns in sheet order, after the key.
	static const std::vector<TableColumn<BaseTableWeaponData>>& Columns();
	void SetData(const std::vector<std::string>& cells, TableErrors& errors) override;

	const std::vector<std::string>& statsKeys() const { return _statsKeys; }

private:
	std::vector<std::string> _statsKeys;
};

} // namespace Korvo::Table
