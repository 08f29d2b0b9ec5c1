// Table assets are files on the device: any bytes must load as a table or be refused with a message, and a
// loaded table must write back to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Korvo/DB/Table.h"
#include "Korvo/DB/TableKorvoLocalizationData.h"

using namespace Korvo::Table;

namespace
{
template <class Row> void Check(std::string_view text)
{
	TableErrors errors;
	auto table = ITable<Row>::FromAssetText(text, errors);
	if (!table)
	{
		if (errors.Empty())
			std::abort();
		return;
	}
	for (auto& entry : table->tableDatas())
		entry.second.Initialize();
	const std::string written = table->ToAssetText();
	TableErrors again;
	const auto reread = ITable<Row>::FromAssetText(written, again);
	if (!reread || reread->ToAssetText() != written)
		std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const std::string_view text(reinterpret_cast<const char*>(data), size);
	Check<TableRoomData>(text);
	Check<TableSkillLevelData>(text);
	Check<TableStatsData>(text);
	Check<TableUnitData>(text);
	Check<TableKorvoLocalizationData>(text);
	return 0;
}
