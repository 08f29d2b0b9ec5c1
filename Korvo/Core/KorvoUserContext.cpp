/*
 * Registers the abstract base of the user contexts, without any fields.
 */
#include "Korvo/Core/KorvoUserContext.h"

#include "engine/TypeRegistry.h"

namespace Korvo
{

void KorvoUserContext::RegisterType()
{
	Engine::TypeRegistry::Instance().Register<KorvoUserContext>();
}

} // namespace Korvo
