/*
 * Connects the template popups to the demo scene. Awake finds the scene's root and installs two
 * hooks, one giving the popup layer and one turning toast texts into OnToast messages; the
 * accessors read the layers through the stored root.
 */
#include "Korvo/Template/Demo/ExampleUIManager.h"

#include "Korvo/Template/Demo/ExampleEventName.h"
#include "Korvo/Template/Demo/SampleToastParam.h"
#include "Korvo/Template/Demo/UISampleView.h"
#include "Korvo/Template/Popups/ExampleUIHooks.h"
#include "Korvo/UI/UIStateManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Korvo::Demo
{

void ExampleUIManager::Awake()
{
	OnChangeScene();
	UI::ExampleUIHooks::SetPopupRoot(
	    []
	    {
		    // The manager is looked up on each call instead of being captured, so the hook does
		    // not hold on to one particular instance.
		    ExampleUIManager* ui = ExampleUIManager::Instance();
		    return ui ? ui->UIPopupRoot() : nullptr;
	    });
	UI::ExampleUIHooks::SetToast([](const std::string& text)
	                             { UIStateManager::Send(ExampleEventName::OnToast, SampleToastParam::Create(text)); });
}

void ExampleUIManager::OnDestroy()
{
	MonoSingleton<ExampleUIManager>::OnDestroy();
	UI::ExampleUIHooks::Reset();
}

void ExampleUIManager::OnChangeScene()
{
	uiRoot = Engine::Runtime::Instance().FindObjectOfType<UIRootSample>();
	if (!uiRoot)
		Engine::Log::Error("demo UI manager: the scene has no UIRootSample; the screen has no layers");
}

UIRootSample* ExampleUIManager::GetRootLobby() const
{
	// The cast gives null both for a missing root and for one of another type.
	return dynamic_cast<UIRootSample*>(uiRoot.Get());
}

UISampleView* ExampleUIManager::UISampleView() const
{
	UIRootSample* lobby = GetRootLobby();
	return lobby ? lobby->UISampleView.Get() : nullptr;
}

// Taking the layer as a member pointer lets one null check serve all the layer accessors.
Engine::Transform* ExampleUIManager::Layer(Engine::Ref<Engine::Transform> UIBaseRoot::*layer) const
{
	UIBaseRoot* root = uiRoot.Get();
	return root ? (root->*layer).Get() : nullptr;
}

} // namespace Korvo::Demo
