#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/ITableData.h"
#include "Korvo/DB/TableColumn.h"

namespace Korvo::Table
{

/// The columns of the table Upgrade: the permanent upgrades bought with gold.
class BaseTableUpgradeData : public ITableData
{
public:
	static constexpr std::string_view TableName = "Upgrade";

	using ITableData::ITableData;

	/// The columns in sheet order, after the key.
	static const std::vector<TableColumn<BaseTableUpgradeData>>& Columns();
	void SetData(const std::vector<std::string>& cells, TableErrors& errors) override;

	const std::string& name() const { return _name; }
	const std::string& iconName() const { return _iconName; }
	int maxLevel() const { return _maxLevel; }
	float initValue() const { return _initValue; }
	float deltaValue() const { return _deltaValue; }
	float initCostValue() const { return _initCostValue; }
	float increaseCostValue() const { return _increaseCostValue; }

private:
	std::string _name;
	std::string _iconName;
	int _maxLevel = 0;
	float _initValue = 0.0f;
	float _deltaValue = 0.0f;
	float _initCostValue = 0.0f;
	float _increaseCostValue = 0.0f;
};

} // namespace Korvo::Table
