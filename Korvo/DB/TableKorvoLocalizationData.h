#pragma once

#include "Korvo/DB/BaseTableKorvoLocalizationData.h"
#include "Korvo/DB/ITable.h"

namespace Korvo::Table
{

/// A row of the table KorvoLocalization; it derives nothing at load.
class TableKorvoLocalizationData : public BaseTableKorvoLocalizationData
{
public:
	using BaseTableKorvoLocalizationData::BaseTableKorvoLocalizationData;
};

using TableKorvoLocalization = ITable<TableKorvoLocalizationData>;

} // namespace Korvo::Table
