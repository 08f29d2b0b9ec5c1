/*
 * Ties the toast layer to the life of this sub-state: entry spawns the view from the UI pool,
 * messages are unpacked and passed to it, and exit despawns it. The three methods share View, and
 * while it is null no toast is shown.
 */
#include "Korvo/Template/Demo/UISampleToastState.h"

#include "Korvo/Events/EventMessage.h"
#include "Korvo/Events/IEventParamExtensions.h"
#include "Korvo/Template/Demo/ExampleEventName.h"
#include "Korvo/Template/Demo/ExamplePoolManager.h"
#include "Korvo/Template/Demo/ExampleUIManager.h"
#include "Korvo/Util/TransformExtensions.h"
#include "engine/Log.h"

namespace Korvo::Demo
{

void UISampleToastState::OnEnter()
{
	BaseUISubState<>::OnEnter();
	Pool* pool = ExamplePoolManager::UIPool();
	View = pool ? pool->Spawn<UISampleToastView>(UISampleToastView::kPoolName) : nullptr;
	if (!View)
	{
		Engine::Log::Error("demo toasts: the UI pool has no UISampleToastView; toasts are not shown");
		return;
	}
	ExampleUIManager* ui = ExampleUIManager::Instance();
	TransformExtensions::IdentityLocal(View->GetTransform(), ui ? ui->UIToastRoot() : nullptr);
	View->OnEnter(Model);
}

void UISampleToastState::OnExit()
{
	BaseUISubState<>::OnExit();
	// After a failed spawn there is no view to give back, so both pointers are tested.
	if (Pool* pool = ExamplePoolManager::UIPool(); pool && View)
		pool->Despawn(View.Get());
	View = nullptr;
}

void UISampleToastState::OnEvent(EventMessage& msg)
{
	BaseUISubState<>::OnEvent(msg);
	SampleToastParam param;
	// A parameter that is not a SampleToastParam fails the cast and shows nothing.
	if (msg.Msg() == ExampleEventName::OnToast && View && IEventParamExtensions::TryCast(msg.InParams(), param))
		View->OnShow(param);
}

} // namespace Korvo::Demo
