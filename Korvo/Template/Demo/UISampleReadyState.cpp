/*
 * Leads both entry and the "CompletedLoading" message to one method, which replaces this state
 * with UISampleRunState.
 */
#include "Korvo/Template/Demo/UISampleReadyState.h"

#include "Korvo/Events/EventMessage.h"
#include "Korvo/Template/Demo/UISampleRunState.h"

namespace Korvo::Demo
{

void UISampleReadyState::OnEnter()
{
	BaseUISampleState::OnEnter();
	// Follows the base call, so the base entry has finished before the state is replaced.
	OnCompletedLoading();
}

void UISampleReadyState::OnEvent(EventMessage& msg)
{
	BaseUISampleState::OnEvent(msg);
	if (msg.Msg() == "CompletedLoading")
		OnCompletedLoading();
}

void UISampleReadyState::OnCompletedLoading()
{
	SetNextStateImmediately(StateClass::Of<UISampleRunState>(), nullptr);
}

} // namespace Korvo::Demo
