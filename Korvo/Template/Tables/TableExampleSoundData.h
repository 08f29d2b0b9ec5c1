#pragma once

#include "Korvo/DB/ITable.h"
#include "Korvo/Template/Tables/BaseTableExampleSoundData.h"

namespace Korvo::Table
{

/// A row of the table ExampleSound.
class TableExampleSoundData : public BaseTableExampleSoundData
{
public:
	using BaseTableExampleSoundData::BaseTableExampleSoundData;
};

using TableExampleSound = ITable<TableExampleSoundData>;

} // namespace Korvo::Table
