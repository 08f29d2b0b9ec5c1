#pragma once

#include "Korvo/Template/Options/ExampleUIOptionPopupModel.h"
#include "Korvo/Template/Popups/ExampleUIPopupView.h"
#include "Korvo/Template/UserData/ExampleUserOption.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Korvo::UI
{

/// The view of the options, on its template "Prefab/Template/TemplateUIOptionPopup": the music
/// and effects switches of the template options record (green "On", red "Off"), the language
/// shown, and the buttons to the language chooser and the cloud save and load. A flipped switch
/// is saved with the user data at once.
class ExampleUIOptionPopupView : public ExampleUIPopupView<ExampleUIOptionPopupModel>
{
public:
	Engine::Ref<Engine::Button> buttonBGM;
	Engine::Ref<Engine::Button> buttonSFX;
	Engine::Ref<Engine::Text> textBGM;
	Engine::Ref<Engine::Text> textSFX;
	Engine::Ref<Engine::Text> textLanguage;

	void OnRefresh() override;
	void OnBGMClick();
	void OnSFXClick();
	void OnLanguageClick();
	/// Opens the cloud confirmation for a save (a load).
	void OnCloudSaveClick();
	void OnCloudLoadClick();

private:
	void Flip(bool Korvo::UserData::ExampleUserOption::*flag);
};

} // namespace Korvo::UI
