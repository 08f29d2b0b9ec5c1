#include "Korvo/Template/Demo/UISampleRunState.h"

#include "Korvo/Events/EventMessage.h"
#include "Korvo/Template/Demo/ExampleEventName.h"
#include "Korvo/Template/Demo/UISampleState.h"
#include "Korvo/Template/Demo/UISampleToastState.h"
#include "Korvo/Template/Popups/ExampleUIAlertPopupParam.h"
#include "Korvo/Template/Popups/ExampleUIPopupMessages.h"
#include "Korvo/UI/UIStateManager.h"

namespace Korvo::Demo
{

void UISampleRunState::OnEnter()
{
	BaseUISampleState::OnEnter();
	UIStateManager::Instance()->AddSubStateImmediately<UISampleState>();
}

void UISampleRunState::OnExit()
{
	BaseUISampleState::OnExit();
	UIStateManager* manager = UIStateManager::Instance();
	manager->RemoveSubState<UISampleToastState>();
	if (PopupFSM())
		PopupFSM()->Clear();
	// The notice that the demo's screen has ended; it can be closed, so the next screen is not
	// held behind it.
	UIStateManager::Send(ExampleEventName::OpenAlertPopup, UI::ExampleUIAlertPopupParam::Create());
}

void UISampleRunState::OnEvent(EventMessage& msg)
{
	BaseUISampleState::OnEvent(msg);
	if (const StateClass popup = UI::ExampleUIPopupMessages::StateFor(msg.Msg()))
		AddPopup(popup, msg.InParams());
}

} // namespace Korvo::Demo
