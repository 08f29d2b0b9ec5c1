// Feeds packages to the workbook reader of the table tool: the zip container and the XML parts in it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Korvo/DB/Tools/DBExcelDataHelper.h"
#include "Korvo/DB/Tools/Workbook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	Korvo::Table::Workbook workbook;
	std::string error;
	if (!Korvo::Table::Workbook::Parse(std::string_view(reinterpret_cast<const char*>(data), size), workbook, error))
		return 0;
	for (const Korvo::Table::Workbook::Sheet& sheet : workbook.Sheets())
		(void)Korvo::Table::DBExcelDataHelper::GetFields(sheet.name, sheet);
	return 0;
}
