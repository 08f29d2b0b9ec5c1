#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/ITableData.h"
#include "Korvo/DB/TableColumn.h"

namespace Korvo::Table
{

/// The columns of the table Define: named constants, read through Table::AsFloat and Table::AsInt.
class BaseTableDefineData : public ITableData
{
public:
	static constexpr std::string_view TableName = "Define";

	using ITableData::ITableData;

	/// The columns in sheet order, after the key.
	static const std::vector<TableColumn<BaseTableDefineData>>& Columns();
	void SetData(const std::vector<std::string>& cells, TableErrors& errors) override;

	int intValue() const { return _intValue; }
	float floatValue() const { return _floatValue; }
	const std::string& stringValue() const { return _stringValue; }

private:
	int _intValue = 0;
	float _floatValue = 0.0f;
	std::string _stringValue;
};

} // namespace Korvo::Table
