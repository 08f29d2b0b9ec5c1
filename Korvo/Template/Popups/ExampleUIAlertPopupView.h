#pragma once

#include "Korvo/Template/Popups/ExampleUIAlertPopupModel.h"
#include "Korvo/Template/Popups/ExampleUIPopupView.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace Korvo::UI
{

/// The view of the general alert, on its template "Prefab/Template/TemplateUIAlertPopup": the
/// record's title, description and button captions, and the buttons its ButtonType names. Any
/// widget may be missing from a template.
class ExampleUIAlertPopupView : public ExampleUIPopupView<ExampleUIAlertPopupModel>
{
public:
	Engine::Ref<Engine::Text> textTitle;
	Engine::Ref<Engine::Text> textDescription;
	Engine::Ref<Engine::Text> textConfirm;
	Engine::Ref<Engine::Text> textCancel;
	Engine::Ref<Engine::GameObject> goConfirmButton;
	Engine::Ref<Engine::GameObject> goCancelButton;
	Engine::Ref<Engine::GameObject> goCloseButton;

	void OnRefresh() override;
	/// Runs the confirm callback once; the alert stays open (its caller closes it or the player
	/// does).
	void OnConfirmClick() { RunConfirmOnce(); }
	/// Runs the cancel callback once, then closes as the close button does.
	void OnCancelClick();
};

} // namespace Korvo::UI
