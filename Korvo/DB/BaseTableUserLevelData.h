#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/ITableData.h"
#include "Korvo/DB/TableColumn.h"

namespace Korvo::Table
{

/// The columns of the table UserLevel: player levels; level n is the n-th row.
class BaseTableUserLevelData : public ITableData
{
public:
	static constexpr std::string_view TableName = "UserLevel";

	using ITableData::ITableData;

	/// The columns in sheet order, after the key.
	static const std::vector<TableColumn<BaseTableUserLevelData>>& Columns();
	void SetData(const std::vector<std::string>& cells, TableErrors& errors) override;

	int exp() const { return _exp; }
	const std::vector<std::string>& forcedAbilities() const { return _forcedAbilities; }

private:
	int _exp = 0;
	std::vector<std::string> _forcedAbilities;
};

} // namespace Korvo::Table
