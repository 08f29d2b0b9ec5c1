/*
 * Maps the three value columns of a named constant to fields and has the shared codec read its
 * cells.
 */
#include "Korvo/DB/BaseTableDefineData.h"

#include "Korvo/DB/TableRowCodec.h"

namespace Korvo::Table
{

const std::vector<TableColumn<BaseTableDefineData>>& BaseTableDefineData::Columns()
{
	// Each constant has an int, a float and a string field, kept separately; none is derived from
	// another here.
	static const std::vector<TableColumn<BaseTableDefineData>> columns = {
	    MakeColumn("intValue", &BaseTableDefineData::_intValue),
	    MakeColumn("floatValue", &BaseTableDefineData::_floatValue),
	    MakeColumn("stringValue", &BaseTableDefineData::_stringValue),
	};
	return columns;
}

void BaseTableDefineData::SetData(const std::vector<std::string>& cells, TableErrors& errors)
{
	TableRowCodec<BaseTableDefineData>::SetData(*this, cells, errors);
}

} // namespace Korvo::Table
