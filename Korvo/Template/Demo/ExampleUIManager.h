#pragma once

#include "Korvo/Singletons/MonoSingleton.h"
#include "Korvo/Template/Demo/UIRootSample.h"
#include "engine/Ref.h"

namespace Korvo::Demo
{

/// The demo scene's UI manager: found in the scene (not kept across loads), it looks up the
/// scene's root when it wakes and hands out the root's layers. Waking also points the template
/// popups at its popup layer and its toasts at the lobby's toast layer.
class ExampleUIManager : public MonoSingleton<ExampleUIManager>
{
public:
	Engine::Ref<UIBaseRoot> uiRoot;

	Engine::Transform* Root() { return GetTransform(); }
	/// The root's layers; null without a root.
	Engine::Transform* UICanvasRoot() const { return Layer(&UIBaseRoot::UICanvasRoot); }
	Engine::Transform* UIPopupRoot() const { return Layer(&UIBaseRoot::UIPopupRoot); }
	Engine::Transform* UIEffectRoot() const { return Layer(&UIBaseRoot::UIEffectRoot); }
	Engine::Transform* UIToastRoot() const { return Layer(&UIBaseRoot::UIToastRoot); }
	Engine::Transform* UIPopoverRoot() const { return Layer(&UIBaseRoot::UIPopoverRoot); }
	/// The root as the lobby's root; null when it is another kind or missing.
	UIRootSample* GetRootLobby() const;
	/// The lobby view; null without a lobby root.
	Demo::UISampleView* UISampleView() const;
	/// Looks the scene's root up again.
	void OnChangeScene();

protected:
	/// Replaces the singleton's wake: the manager is registered by the scene search alone.
	void Awake() override;
	void OnDestroy() override;
	bool WantsUpdates() const override { return false; }

private:
	Engine::Transform* Layer(Engine::Ref<Engine::Transform> UIBaseRoot::*layer) const;
};

} // namespace Korvo::Demo
