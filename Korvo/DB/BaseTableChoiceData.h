#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/ChoiceType.h"
#include "Korvo/DB/ITableData.h"
#include "Korvo/DB/TableColumn.h"

namespace Korvo::Table
{

/// The columns of the table Choice: choices (no reader in the game).
class BaseTableChoiceData : public ITableData
{
public:
	static constexpr std::string_view TableName = "Choice";

	using ITableData::ITableData;

	/// The columns in sheet order, after the key.
	static const std::vector<TableColumn<BaseTableChoiceData>>& Columns();
	void SetData(const std::vector<std::string>& cells, TableErrors& errors) override;

	ChoiceType type() const { return _type; }
	int weaponLevel() const { return _weaponLevel; }

private:
	ChoiceType _type = ChoiceType{};
	int _weaponLevel = 0;
};

} // namespace Korvo::Table
