#pragma once

#include "Korvo/Core/KorvoUserContext.h"
#include "Korvo/DB/TableKorvoLocalizationData.h"

namespace Korvo
{

/// The framework's own user context (the Core context of KorvoContext): the framework localisation table and
/// the localiser over it.
class KorvoUserContextAdmin : public KorvoUserContext
{
public:
	/// The localisation table, loaded on first use; null when its asset is missing.
	const Table::TableKorvoLocalization* TableLocalize() const override;
	/// A KorvoLocalize, made on first use and kept.
	ILocalize* Localize() override;

	/// Registers both user contexts (this one and the app's KorvoUserContextClient) and the context asset's own
	/// types. Run it at start-up, before KorvoContext is first used; running it again changes nothing.
	static void RegisterTypes();
};

} // namespace Korvo
