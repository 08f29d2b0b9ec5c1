#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/ITableData.h"
#include "Korvo/DB/TableColumn.h"

namespace Korvo::Table
{

/// The columns of the table RetryBooster: retry boosters (no reader in the game).
class BaseTableRetryBoosterData : public ITableData
{
public:
	static constexpr std::string_view TableName = "RetryBooster";

	using ITableData::ITableData;

	/// The columns in sheet order, after the key.
	static const std::vector<TableColumn<BaseTableRetryBoosterData>>& Columns();
	void SetData(const std::vector<std::string>& cells, TableErrors& errors) override;

	const std::string& name() const { return _name; }
	const std::string& iconName() const { return _iconName; }
	const std::string& desc() const { return _desc; }
	const std::string& targetStat() const { return _targetStat; }
	int valueInt() const { return _valueInt; }
	float valueFloat() const { return _valueFloat; }
	const std::string& RETRY_BOOSTER_TYPE() const { return _RETRY_BOOSTER_TYPE; }

private:
	std::string _name;
	std::string _iconName;
	std::string _desc;
	std::string _targetStat;
	int _valueInt = 0;
	float _valueFloat = 0.0f;
	std::string _RETRY_BOOSTER_TYPE;
};

} // namespace Korvo::Table
