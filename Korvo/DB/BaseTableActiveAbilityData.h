#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Korvo/DB/ActiveCondition.h"
#include "Korvo/DB/ITableData.h"
#include "Korvo/DB/TableColumn.h"

namespace Korvo::Table
{

/// The columns of the table ActiveAbility: active abilities (no reader in the game).
class BaseTableActiveAbilityData : public ITableData
{
public:
	static constexpr std::string_view TableName = "ActiveAbility";

	using ITableData::ITableData;

	/// The columns in sheet order, after the key.
	static const std::vector<TableColumn<BaseTableActiveAbilityData>>& Columns();
	void SetData(const std::vector<std::string>& cells, TableErrors& errors) override;

	ActiveCondition condition() const { return _condition; }
	float conditionValue() const { return _conditionValue; }
	const std::string& skill() const { return _skill; }

private:
	ActiveCondition _condition = ActiveCondition{};
	float _conditionValue = 0.0f;
	std::string _skill;
};

} // namespace Korvo::Table
