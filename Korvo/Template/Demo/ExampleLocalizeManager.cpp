#include "Korvo/Template/Demo/ExampleLocalizeManager.h"

#include "Korvo/Core/KorvoContext.h"
#include "Korvo/Template/UserData/ExampleUserDataManager.h"

namespace Korvo::Demo
{

void ExampleLocalizeManager::Initialize()
{
	if (const auto system = UserData::ExampleUserDataManager::System())
		KorvoContext::SetSystemLanguage(system->systemLanguage);
}

std::string ExampleLocalizeManager::Localize(std::string_view key)
{
	return KorvoContext::Localize(KorvoUser::Core, key);
}

void ExampleLocalizeManager::ChangeLanguage(Engine::SystemLanguage language)
{
	KorvoContext::SetSystemLanguage(language);
	if (const auto system = UserData::ExampleUserDataManager::System())
		system->systemLanguage = language;
}

} // namespace Korvo::Demo
