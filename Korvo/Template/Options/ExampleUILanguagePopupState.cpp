/*
 * Applies a chosen language in a fixed order: the font data is cleared, the language changed, the
 * user data saved and the chooser redrawn.
 */
#include "Korvo/Template/Options/ExampleUILanguagePopupState.h"

#include "Korvo/Events/EventMessage.h"
#include "Korvo/Events/IEventParamExtensions.h"
#include "Korvo/Template/Demo/ExampleEventName.h"
#include "Korvo/Template/Demo/ExampleLocalizeManager.h"
#include "Korvo/Template/Demo/ExampleResourceManager.h"
#include "Korvo/Template/UserData/ExampleUserDataManager.h"

namespace Korvo::UI
{

void ExampleUILanguagePopupState::OnEvent(EventMessage& msg)
{
	ExampleUIPopupState::OnEvent(msg);
	Engine::SystemLanguage language = Engine::SystemLanguage::English;
	// Both the event name and a parameter of the language type are needed. Otherwise nothing
	// changes, and the English set above is never applied.
	if (msg.Msg() != Demo::ExampleEventName::OnLanguage || !IEventParamExtensions::TryCast(msg.InParams(), language))
		return;
	Demo::ExampleResourceManager::ClearFontAssetData();
	Demo::ExampleLocalizeManager::Instance()->ChangeLanguage(language);
	if (const auto& data = UserData::ExampleUserDataManager::UserData())
		data->Save();
	if (ExampleUILanguagePopupView* view = View())
		view->OnRefresh();
}

} // namespace Korvo::UI
