/*
 * Looks up a sound key in the template's table and copies the row's fields into a new record on
 * each call.
 */
#include "Korvo/Template/Samples/ExampleSoundDataBinder.h"

#include "Korvo/Sound/BaseSoundBindData.h"
#include "Korvo/Template/Tables/ExampleTable.h"

namespace Korvo
{

std::shared_ptr<const BaseSoundBindData> ExampleSoundDataBinder::GetData(std::string_view key)
{
	const auto* row = Table::ExampleTable::ExampleSound::GetData(key);
	// An unknown key yields null, so callers must check before reading the record.
	if (!row)
		return nullptr;
	auto record = std::make_shared<BaseSoundBindData>();
	record->resourceName = row->resource();
	record->resoucePath = row->path();
	record->mixerName = row->mixer();
	record->mixerGroupName = row->mixerGroup();
	record->volume = row->volume();
	record->overlapMax = row->overlapMax();
	return record;
}

} // namespace Korvo
