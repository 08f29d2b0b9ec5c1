// Korvo/Template/Tables: the ten template tables (generated row classes) and their keys.
#pragma once

#include <string_view>

#include "Korvo/DB/TableAccessor.h"
#include "Korvo/Template/Tables/ExampleTableKeys.h"
#include "Korvo/Template/Tables/TableExampleAttendanceData.h"
#include "Korvo/Template/Tables/TableExampleBattlePassData.h"
#include "Korvo/Template/Tables/TableExampleDefineValueData.h"
#include "Korvo/Template/Tables/TableExampleInAppData.h"
#include "Korvo/Template/Tables/TableExampleLogEventData.h"
#include "Korvo/Template/Tables/TableExampleParameterData.h"
#include "Korvo/Template/Tables/TableExampleRewardData.h"
#include "Korvo/Template/Tables/TableExampleShopData.h"
#include "Korvo/Template/Tables/TableExampleSoundData.h"
#include "Korvo/Template/Tables/TableExampleTutorialData.h"

namespace Korvo::Table
{

/// The same constants as ExampleTableKeys, under the name the template's item code uses.
using ExampleTableItemKeys = ExampleTableKeys;

/// The static entry to the template features' ten tables ("TableExample<Name>" assets), loaded on first use.
class ExampleTable
{
public:
	/// Lets the table tool import the template's sheets.
	static void RegisterTables();
	/// Drops every cached template table, so that the next use loads the assets again (tools and tests).
	static void Unload();

	class ExampleAttendance : public TableAccessor<TableExampleAttendanceData>
	{
		using TableAccessor::Contains;
	};

	class ExampleBattlePass : public TableAccessor<TableExampleBattlePassData>
	{
		using TableAccessor::Contains;

	public:
		/// The num-th row in asset order (1-based); null outside 1 to the row count.
		static const TableExampleBattlePassData* GetTableBattlePassDataWithNumber(int num);
	};

	class ExampleDefineValue : public TableAccessor<TableExampleDefineValueData>
	{
		using TableAccessor::Contains;

	public:
		/// The row's value; 0 without the row.
		static float GetExampleDefineValue(std::string_view key);
	};

	class ExampleInApp : public TableAccessor<TableExampleInAppData>
	{
		using TableAccessor::Contains;
	};
	class ExampleLogEvent : public TableAccessor<TableExampleLogEventData>
	{
		using TableAccessor::Contains;
	};
	class ExampleParameter : public TableAccessor<TableExampleParameterData>
	{
		using TableAccessor::Contains;
	};
	class ExampleReward : public TableAccessor<TableExampleRewardData>
	{
		using TableAccessor::Contains;
	};
	class ExampleShop : public TableAccessor<TableExampleShopData>
	{
		using TableAccessor::Contains;
	};
	class ExampleSound : public TableAccessor<TableExampleSoundData>
	{
		using TableAccessor::Contains;
	};
	class ExampleTutorial : public TableAccessor<TableExampleTutorialData>
	{
		using TableAccessor::Contains;
	};
};

} // namespace Korvo::Table
