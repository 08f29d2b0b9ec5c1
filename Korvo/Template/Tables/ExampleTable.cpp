/*
 * Registers a factory for each template table, drops their caches, and adds two lookups that
 * answer null or 0 when the row is missing.
 */
#include "Korvo/Template/Tables/ExampleTable.h"

#include "Korvo/DB/TableRegistry.h"

namespace Korvo::Table
{
namespace
{
// The fold over the comma operator makes one Register call per row type, each with a factory that
// builds an empty table.
template <class... Rows> void Register()
{
	(TableRegistry::Register(std::string(Rows::TableName), [] { return std::make_unique<ITable<Rows>>(); }), ...);
}
} // namespace

void ExampleTable::RegisterTables()
{
	Register<TableExampleAttendanceData, TableExampleBattlePassData, TableExampleDefineValueData, TableExampleInAppData,
	         TableExampleLogEventData, TableExampleParameterData, TableExampleRewardData, TableExampleShopData,
	         TableExampleSoundData, TableExampleTutorialData>();
}

// A table added to RegisterTables needs its own line here, or its cached rows survive the unload.
void ExampleTable::Unload()
{
	ExampleAttendance::Unload();
	ExampleBattlePass::Unload();
	ExampleDefineValue::Unload();
	ExampleInApp::Unload();
	ExampleLogEvent::Unload();
	ExampleParameter::Unload();
	ExampleReward::Unload();
	ExampleShop::Unload();
	ExampleSound::Unload();
	ExampleTutorial::Unload();
}

const TableExampleBattlePassData* ExampleTable::ExampleBattlePass::GetTableBattlePassDataWithNumber(int num)
{
	const auto* rows = GetDictionary();
	if (!rows || num < 1 || num > static_cast<int>(rows->Count()))
		return nullptr;
	// Number 1 is begin() + 0, and with 30 rows number 30 is the last one and 31 was refused
	// above.
	return &(rows->begin() + (num - 1))->second;
}

float ExampleTable::ExampleDefineValue::GetExampleDefineValue(std::string_view key)
{
	const TableExampleDefineValueData* row = GetData(key);
	return row ? row->value() : 0.0f;
}

} // namespace Korvo::Table
