/*
 * Shows the option switches from the user's option record and writes clicks back to it. Both
 * switches go through Flip, which changes one flag, saves, applies the sound options and redraws
 * from the record, so the screen follows the stored value. The remaining buttons change nothing
 * themselves: they send the event that opens the next popup, and the cloud ones add a record with
 * the kind.
 */
#include "Korvo/Template/Options/ExampleUIOptionPopupView.h"

#include "Korvo/Core/KorvoContext.h"
#include "Korvo/Template/Demo/ExampleEventName.h"
#include "Korvo/Template/Demo/ExampleLocalizeManager.h"
#include "Korvo/Template/Demo/ExampleResourceManager.h"
#include "Korvo/Template/Demo/ExampleUILanguageFrame.h"
#include "Korvo/Template/Options/ExampleUICloudDataPopupParam.h"
#include "Korvo/Template/Samples/ExampleSoundManager.h"
#include "Korvo/Template/UserData/ExampleUserDataManager.h"
#include "Korvo/UI/UIStateManager.h"
#include "engine/ui/Image.h"

namespace Korvo::UI
{

using UserData::ExampleUserDataManager;

namespace
{
void ShowSwitch(const Engine::Ref<Engine::Button>& button, const Engine::Ref<Engine::Text>& label, bool isOn)
{
	// Without a button there is no image to colour; the label is set independently of it.
	if (auto* image = button ? button->GetComponent<Engine::Image>() : nullptr)
		image->sprite = Demo::ExampleResourceManager::GetSprite(isOn ? "Button_Green" : "Button_Red");
	if (label)
		label->SetText(isOn ? "On" : "Off");
}
} // namespace

void ExampleUIOptionPopupView::OnRefresh()
{
	// With no option record the switches keep the look they have, while the language label below
	// is still renewed.
	if (const auto option = ExampleUserDataManager::Option())
	{
		ShowSwitch(buttonBGM, textBGM, option->isBGM);
		ShowSwitch(buttonSFX, textSFX, option->isSFX);
	}
	if (textLanguage)
		textLanguage->SetText(Demo::ExampleLocalizeManager::Localize(
		    Demo::ExampleUILanguageFrame::LanguageKey(KorvoContext::SystemLanguage())));
}

// The pointer to member picks the flag, so music and effects share one path:
// &ExampleUserOption::isBGM flips the music and leaves the effects alone. With no option record
// nothing is flipped, saved or redrawn.
void ExampleUIOptionPopupView::Flip(bool UserData::ExampleUserOption::*flag)
{
	const auto option = ExampleUserDataManager::Option();
	if (!option)
		return;
	(*option).*flag = !((*option).*flag);
	if (const auto& data = ExampleUserDataManager::UserData())
		data->Save();
	// A switch that shows "Off" must also silence its channel.
	if (ExampleSoundManager* sound = ExampleSoundManager::Instance())
		sound->ApplyOptions();
	OnRefresh();
}

void ExampleUIOptionPopupView::OnBGMClick()
{
	Flip(&UserData::ExampleUserOption::isBGM);
}

void ExampleUIOptionPopupView::OnSFXClick()
{
	Flip(&UserData::ExampleUserOption::isSFX);
}

void ExampleUIOptionPopupView::OnLanguageClick()
{
	UIStateManager::Send(Demo::ExampleEventName::OpenLanguagePopup);
}

void ExampleUIOptionPopupView::OnCloudSaveClick()
{
	UIStateManager::Send(Demo::ExampleEventName::OpenCloudDataPopup,
	                     ExampleUICloudDataPopupParam::Create(CloudPopupType::Save));
}

void ExampleUIOptionPopupView::OnCloudLoadClick()
{
	UIStateManager::Send(Demo::ExampleEventName::OpenCloudDataPopup,
	                     ExampleUICloudDataPopupParam::Create(CloudPopupType::Load));
}

} // namespace Korvo::UI
