#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/ITableData.h"
#include "Korvo/DB/TableColumn.h"

namespace Korvo::Table
{

/// The columns of the table Projectile: projectiles (no reader in the game).
class BaseTableProjectileData : public ITableData
{
public:
	static constexpr std::string_view TableName = "Projectile";

	using ITableData::ITableData;

	/// The columns in sheet order, after the key.
	static const std::vector<TableColumn<BaseTableProjectileData>>& Columns();
	void SetData(const std::vector<std::string>& cells, TableErrors& errors) override;

	const std::string& name() const { return _name; }

private:
	std::string _name;
};

} // namespace Korvo::Table
