// Sheet files from designers and downloads: any bytes must give a sheet or a clear error, never a crash, and an
// imported sheet must give an asset that reads back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Korvo/DB/Table.h"
#include "Korvo/DB/TableRegistry.h"
#include "Korvo/DB/Tools/SheetImport.h"

using namespace Korvo::Table;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	if (size < 2)
		return 0;
	// The first byte picks the format, the second the table; the rest is the sheet.
	const auto format = (data[0] & 1) ? SheetReader::Format::Csv : SheetReader::Format::Tsv;
	const auto names = TableRegistry::Names();
	const std::string& name = names[data[1] % names.size()];
	const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

	SheetFile sheet;
	TableErrors errors;
	std::string asset;
	if (!SheetReader::Read(name, text, format, sheet, errors) || !SheetImport::ImportSheet(sheet, asset, errors))
	{
		if (errors.Empty())
			std::abort(); // a refusal always says why
		return 0;
	}
	// The asset of an imported sheet is read back by the same table type.
	TableErrors readBack;
	if (name == "Room" && !ITable<TableRoomData>::FromAssetText(asset, readBack))
		std::abort();
	if (name == "SkillLevel" && !ITable<TableSkillLevelData>::FromAssetText(asset, readBack))
		std::abort();
	return 0;
}
