/*
 * Gives out the framework's localisation table and localiser, and registers both user context
 * classes under their base KorvoUserContext.
 */
#include "Korvo/DB/KorvoUserContextAdmin.h"

#include "Korvo/Core/KorvoContext.h"
#include "Korvo/DB/KorvoLocalize.h"
#include "Korvo/DB/KorvoTable.h"
#include "Korvo/DB/KorvoUserContextClient.h"
#include "engine/TypeRegistry.h"

namespace Korvo
{

const Table::TableKorvoLocalization* KorvoUserContextAdmin::TableLocalize() const
{
	return Table::KorvoTable::KorvoLocalization::GetTable();
}

ILocalize* KorvoUserContextAdmin::Localize()
{
	// The context keeps ownership, so the returned pointer is valid only while the context holds
	// the localiser.
	if (!localize)
		localize = std::make_unique<KorvoLocalize>();
	return localize.get();
}

void KorvoUserContextAdmin::RegisterTypes()
{
	KorvoContext::RegisterType();
	Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
	registry.Register<KorvoUserContextAdmin, KorvoUserContext>();
	registry.Register<Table::KorvoUserContextClient, KorvoUserContext>();
}

} // namespace Korvo
