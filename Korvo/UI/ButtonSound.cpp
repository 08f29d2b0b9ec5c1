#include "Korvo/UI/ButtonSound.h"

#include "engine/TypeRegistry.h"

namespace Korvo
{

void ButtonSound::RegisterType()
{
	Engine::TypeRegistry::Instance().Register<ButtonSound>();
}

} // namespace Korvo
