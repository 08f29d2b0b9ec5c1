#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/AbilityType.h"
#include "Korvo/DB/ITableData.h"
#include "Korvo/DB/TableColumn.h"

namespace Korvo::Table
{

/// The columns of the table Ability: the abilities offered at level-up.
class BaseTableAbilityData : public ITableData
{
public:
	static constexpr std::string_view TableName = "Ability";

	using ITableData::ITableData;

	/// The columns in sheet order, after the key.
	static const std::vector<TableColumn<BaseTableAbilityData>>& Columns();
	void SetData(const std::vector<std::string>& cells, TableErrors& errors) override;

	const std::string& name() const { return _name; }
	AbilityType type() const { return _type; }
	const std::string& logName() const { return _logName; }
	int roomNumber() const { return _roomNumber; }
	int groupId() const { return _groupId; }

private:
	std::string _name;
	AbilityType _type = AbilityType{};
	std::string _logName;
	int _roomNumber = 0;
	int _groupId = 0;
};

} // namespace Korvo::Table
