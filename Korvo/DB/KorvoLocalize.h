#pragma once

#include <string>
#include <string_view>

#include "Korvo/Core/ILocalize.h"
#include "engine/platform/SystemLanguage.h"

namespace Korvo
{

namespace Table
{
class BaseTableKorvoLocalizationData;
}

/// The framework's localiser: the text of a row of the localisation table in the context's language.
class KorvoLocalize : public ILocalize
{
public:
	/// The row's text in KorvoContext::SystemLanguage (empty text for an empty cell); "Not Find : " and the key
	/// when no row has the key.
	std::string Localize(std::string_view key) override;

	/// The column of a language: Korean ko, Japanese ja, Chinese Traditional tw, German de, French fr, Portuguese
	/// pt, Spanish es, Russian ru, and en for every other language.
	static const std::string& Column(const Table::BaseTableKorvoLocalizationData& row, Engine::SystemLanguage language);
};

} // namespace Korvo
