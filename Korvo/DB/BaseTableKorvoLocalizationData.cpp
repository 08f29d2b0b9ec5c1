/*
 * Maps one column per language to the string fields of a text row and has the shared codec read
 * its cells.
 */
#include "Korvo/DB/BaseTableKorvoLocalizationData.h"

#include "Korvo/DB/TableRowCodec.h"

namespace Korvo::Table
{

const std::vector<TableColumn<BaseTableKorvoLocalizationData>>& BaseTableKorvoLocalizationData::Columns()
{
	using Row = BaseTableKorvoLocalizationData;
	// A further language needs a field, a getter and an entry here at its place in the sheet.
	static const std::vector<TableColumn<Row>> columns = {
	    MakeColumn("ko", &Row::_ko), MakeColumn("en", &Row::_en), MakeColumn("ja", &Row::_ja),
	    MakeColumn("tw", &Row::_tw), MakeColumn("de", &Row::_de), MakeColumn("fr", &Row::_fr),
	    MakeColumn("pt", &Row::_pt), MakeColumn("es", &Row::_es), MakeColumn("ru", &Row::_ru),
	};
	return columns;
}

void BaseTableKorvoLocalizationData::SetData(const std::vector<std::string>& cells, TableErrors& errors)
{
	TableRowCodec<BaseTableKorvoLocalizationData>::SetData(*this, cells, errors);
}

} // namespace Korvo::Table
