#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/ITableData.h"
#include "Korvo/DB/TableColumn.h"

namespace Korvo::Table
{

/// The columns of the table Item: drop items.
class BaseTableItemData : public ITableData
{
public:
	static constexpr std::string_view TableName = "Item";

	using ITableData::ITableData;

	/// The columns in sheet order, after the key.
	static const std::vector<TableColumn<BaseTableItemData>>& Columns();
	void SetData(const std::vector<std::string>& cells, TableErrors& errors) override;

	const std::string& name() const { return _name; }
	const std::string& prefab() const { return _prefab; }
	int value() const { return _value; }

private:
	std::string _name;
	std::string _prefab;
	int _value = 0;
};

} // namespace Korvo::Table
