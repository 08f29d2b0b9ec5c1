#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/ITableData.h"
#include "Korvo/DB/TableColumn.h"

namespace Korvo::Table
{

/// The columns of the table SpawnLevel: spawn lists (no reader in the game).
class BaseTableSpawnLevelData : public ITableData
{
public:
	static constexpr std::string_view TableName = "SpawnLevel";

	using ITableData::ITableData;

	/// The columns in sheet order, after the key.
	static const std::vector<TableColumn<BaseTableSpawnLevelData>>& Columns();
	void SetData(const std::vector<std::string>& cells, TableErrors& errors) override;

	const std::vector<std::string>& spawns() const { return _spawns; }
	const std::vector<float>& weights() const { return _weights; }
	const std::vector<int>& levels() const { return _levels; }

private:
	std::vector<std::string> _spawns;
	std::vector<float> _weights;
	std::vector<int> _levels;
};

} // namespace Korvo::Table
