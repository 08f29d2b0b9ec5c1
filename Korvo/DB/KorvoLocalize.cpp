/*
 * Finds the row of a key in the localisation table and answers with its text in the context's
 * language.
 */
#include "Korvo/DB/KorvoLocalize.h"

#include "Korvo/Core/KorvoContext.h"
#include "Korvo/DB/KorvoTable.h"

namespace Korvo
{

std::string KorvoLocalize::Localize(std::string_view key)
{
	const Table::TableKorvoLocalizationData* row = Table::KorvoTable::KorvoLocalization::GetData(key);
	// The key stays in the answer, so a missing row shows up in the text and names itself.
	if (!row)
		return "Not Find : " + std::string(key);
	return Column(*row, KorvoContext::SystemLanguage());
}

// The reference points into the row, so it is valid only as long as the row; Localize returns a
// copy.
const std::string& KorvoLocalize::Column(const Table::BaseTableKorvoLocalizationData& row,
                                         Engine::SystemLanguage language)
{
	using Engine::SystemLanguage;
	switch (language)
	{
	case SystemLanguage::Korean:
		return row.ko();
	case SystemLanguage::Japanese:
		return row.ja();
	case SystemLanguage::ChineseTraditional:
		return row.tw();
	case SystemLanguage::German:
		return row.de();
	case SystemLanguage::French:
		return row.fr();
	case SystemLanguage::Portuguese:
		return row.pt();
	case SystemLanguage::Spanish:
		return row.es();
	case SystemLanguage::Russian:
		return row.ru();
	default:
		return row.en();
	}
}

} // namespace Korvo
