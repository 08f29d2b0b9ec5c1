#include "Korvo/Template/Demo/ExampleUILanguageFrame.h"

#include "Korvo/KorvoContext.h"
#include "Korvo/Template/Demo/ExampleEventName.h"
#include "Korvo/Template/Demo/ExampleResourceManager.h"
#include "Korvo/UIStateManager.h"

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

} // namespace Korvo::Demo
