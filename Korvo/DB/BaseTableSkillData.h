#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/ITableData.h"
#include "Korvo/DB/TableColumn.h"

namespace Korvo::Table
{

/// The columns of the table Skill: skills; their levels are in the SkillLevel table.
class BaseTableSkillData : public ITableData
{
public:
	static constexpr std::string_view TableName = "Skill";

	using ITableData::ITableData;

	/// The columns in sheet order, after the key.
	static const std::vector<TableColumn<BaseTableSkillData>>& Columns();
	void SetData(const std::vector<std::string>& cells, TableErrors& errors) override;

	const std::string& skillName() const { return _skillName; }

private:
	std::string _skillName;
};

} // namespace Korvo::Table
