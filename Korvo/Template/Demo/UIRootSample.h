#pragma once

#include "Korvo/Template/Demo/UIBaseRoot.h"

namespace Korvo::Demo
{

class UISampleView;

/// The demo scene's root: the layers, the transform the lobby's states live under and the
/// lobby view.
class UIRootSample : public UIBaseRoot
{
public:
	Engine::Ref<Engine::Transform> UISampleStateRoot;
	Engine::Ref<Demo::UISampleView> UISampleView;
};

} // namespace Korvo::Demo
