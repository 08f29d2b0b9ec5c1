/*
 * Paints a language button according to the context's current language and reports clicks as a
 * message. OnClick changes neither language nor sprite itself; the colour follows only when
 * OnRenewal is called again.
 */
#include "Korvo/Template/Demo/ExampleUILanguageFrame.h"

#include "Korvo/Core/KorvoContext.h"
#include "Korvo/Template/Demo/ExampleEventName.h"
#include "Korvo/Template/Demo/ExampleResourceManager.h"
#include "Korvo/UI/UIStateManager.h"

namespace Korvo::Demo
{

void ExampleUILanguageFrame::OnRenewal()
{
	if (Engine::Image* image = imageButton.Get())
		image->sprite = ExampleResourceManager::GetSprite(
		    KorvoContext::SystemLanguage() == systemLanguage ? "Button_Green" : "Button_Gray");
}

void ExampleUILanguageFrame::OnClick()
{
	if (systemLanguage != KorvoContext::SystemLanguage())
		UIStateManager::Send(ExampleEventName::OnLanguage, systemLanguage);
}

// The order is tied to the key table in LanguageKey, so a language added or moved here needs the
// same change there.
const std::array<Engine::SystemLanguage, 8>& ExampleUILanguageFrame::Languages()
{
	using Engine::SystemLanguage;
	static const std::array<SystemLanguage, 8> languages{
	    SystemLanguage::English, SystemLanguage::Korean, SystemLanguage::Japanese,   SystemLanguage::ChineseTraditional,
	    SystemLanguage::German,  SystemLanguage::French, SystemLanguage::Portuguese, SystemLanguage::Spanish};
	return languages;
}

std::string_view ExampleUILanguageFrame::LanguageKey(Engine::SystemLanguage language)
{
	static const std::array<std::string_view, 8> keys{
	    "KorvoLocalization_Language_1001", "KorvoLocalization_Language_1002", "KorvoLocalization_Language_1003",
	    "KorvoLocalization_Language_1004", "KorvoLocalization_Language_1005", "KorvoLocalization_Language_1006",
	    "KorvoLocalization_Language_1007", "KorvoLocalization_Language_1008"};
	const auto& languages = Languages();
	// The position in Languages picks the key: Japanese is at index 2 and gives
	// "KorvoLocalization_Language_1003". A language outside the list falls through to the first
	// key.
	for (size_t i = 0; i < languages.size(); ++i)
		if (languages[i] == language)
			return keys[i];
	return keys[0];
}

} // namespace Korvo::Demo
