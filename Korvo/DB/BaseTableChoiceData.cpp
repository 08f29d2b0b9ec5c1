/*
 * Maps the two columns of a choice to fields and has the shared codec read its cells.
 */
#include "Korvo/DB/BaseTableChoiceData.h"

#include "Korvo/DB/TableRowCodec.h"

namespace Korvo::Table
{

const std::vector<TableColumn<BaseTableChoiceData>>& BaseTableChoiceData::Columns()
{
	static const std::vector<TableColumn<BaseTableChoiceData>> columns = {
	    MakeColumn("type", &BaseTableChoiceData::_type),
	    MakeColumn("weaponLevel", &BaseTableChoiceData::_weaponLevel),
	};
	return columns;
}

// The concrete row type is known here, so this override selects the codec for it.
void BaseTableChoiceData::SetData(const std::vector<std::string>& cells, TableErrors& errors)
{
	TableRowCodec<BaseTableChoiceData>::SetData(*this, cells, errors);
}

} // namespace Korvo::Table
