/*
 * Keeps the language in KorvoContext and the one in the user data's system record in step:
 * Initialize copies the record to the context, ChangeLanguage writes both.
 */
#include "Korvo/Template/Demo/ExampleLocalizeManager.h"

#include <vector>

#include "Korvo/Core/KorvoContext.h"
#include "Korvo/Template/UserData/ExampleUserDataManager.h"
#include "Korvo/UI/TextLabelLocalize.h"
#include "engine/Runtime.h"

namespace Korvo::Demo
{

void ExampleLocalizeManager::Initialize()
{
	// Without a system record the context keeps the language it has.
	if (const auto system = UserData::ExampleUserDataManager::System())
		KorvoContext::SetSystemLanguage(system->systemLanguage);
}

std::string ExampleLocalizeManager::Localize(std::string_view key)
{
	return KorvoContext::Localize(KorvoUser::Core, key);
}

void ExampleLocalizeManager::ChangeLanguage(Engine::SystemLanguage language)
{
	// Comes before the label refresh, which would otherwise run with the old language still set.
	KorvoContext::SetSystemLanguage(language);
	if (const auto system = UserData::ExampleUserDataManager::System())
		system->systemLanguage = language;
	// Every localised label on screen shows the new language at once.
	std::vector<TextLabelLocalize*> labels;
	Engine::Runtime::Instance().FindObjectsOfType(labels);
	for (TextLabelLocalize* label : labels)
		label->OnChangeLocalize();
}

} // namespace Korvo::Demo
