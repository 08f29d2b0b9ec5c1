#include "Korvo/Template/Demo/ExampleUIManager.h"

#include "Korvo/Template/Demo/UISampleView.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace Korvo::Demo
{

void ExampleUIManager::Awake()
{
	OnChangeScene();
}

void ExampleUIManager::OnDestroy()
{
	MonoSingleton<ExampleUIManager>::OnDestroy();
}

void ExampleUIManager::OnChangeScene()
{
	uiRoot = Engine::Runtime::Instance().FindObjectOfType<UIRootSample>();
	if (!uiRoot)
		Engine::Log::Error("demo UI manager: the scene has no UIRootSample; the screen has no layers");
}

UIRootSample* ExampleUIManager::GetRootLobby() const
{
	return dynamic_cast<UIRootSample*>(uiRoot.Get());
}

UISampleView* ExampleUIManager::UISampleView() const
{
	UIRootSample* lobby = GetRootLobby();
	return lobby ? lobby->UISampleView.Get() : nullptr;
}

Engine::Transform* ExampleUIManager::Layer(Engine::Ref<Engine::Transform> UIBaseRoot::*layer) const
{
	UIBaseRoot* root = uiRoot.Get();
	return root ? (root->*layer).Get() : nullptr;
}

} // namespace Korvo::Demo
