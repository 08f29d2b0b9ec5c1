#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Korvo::Demo
{

/// The layers of the demo's screen, bottom to top: the canvas of screens, popups, effects,
/// toasts and popovers. Set on the scene object.
class UIBaseRoot : public Engine::Component
{
public:
	Engine::Ref<Engine::Transform> UICanvasRoot;
	Engine::Ref<Engine::Transform> UIPopupRoot;
	Engine::Ref<Engine::Transform> UIEffectRoot;
	Engine::Ref<Engine::Transform> UIToastRoot;
	Engine::Ref<Engine::Transform> UIPopoverRoot;

protected:
	bool WantsUpdates() const override { return false; }
};

} // namespace Korvo::Demo
