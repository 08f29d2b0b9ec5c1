#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/ITableData.h"
#include "Korvo/DB/TableColumn.h"

namespace Korvo::Table
{

/// The columns of the table EnemyLevel: monster scaling by level, "ENLV_" + level.
class BaseTableEnemyLevelData : public ITableData
{
public:
	static constexpr std::string_view TableName = "EnemyLevel";

	using ITableData::ITableData;

	/// The columns in sheet order, after the key.
	static const std::vector<TableColumn<BaseTableEnemyLevelData>>& Columns();
	void SetData(const std::vector<std::string>& cells, TableErrors& errors) override;

	float damageMultiply() const { return _damageMultiply; }
	float healthMultiply() const { return _healthMultiply; }

private:
	float _damageMultiply = 0.0f;
	float _healthMultiply = 0.0f;
};

} // namespace Korvo::Table
