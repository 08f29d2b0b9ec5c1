/*
 * Maps the columns of an active ability to fields and has the shared codec read its cells.
 */
#include "Korvo/DB/BaseTableActiveAbilityData.h"

#include "Korvo/DB/TableRowCodec.h"

namespace Korvo::Table
{

const std::vector<TableColumn<BaseTableActiveAbilityData>>& BaseTableActiveAbilityData::Columns()
{
	// The member pointer carries the field's type: condition is an ActiveCondition, conditionValue
	// a float and skill a string.
	static const std::vector<TableColumn<BaseTableActiveAbilityData>> columns = {
	    MakeColumn("condition", &BaseTableActiveAbilityData::_condition),
	    MakeColumn("conditionValue", &BaseTableActiveAbilityData::_conditionValue),
	    MakeColumn("skill", &BaseTableActiveAbilityData::_skill),
	};
	return columns;
}

void BaseTableActiveAbilityData::SetData(const std::vector<std::string>& cells, TableErrors& errors)
{
	TableRowCodec<BaseTableActiveAbilityData>::SetData(*this, cells, errors);
}

} // namespace Korvo::Table
