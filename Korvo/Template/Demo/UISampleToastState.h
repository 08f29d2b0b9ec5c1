#pragma once

#include "Korvo/Template/Demo/UISampleToastView.h"
#include "Korvo/UI/BaseUISubState.h"
#include "engine/Ref.h"

namespace Korvo::Demo
{

/// The screen sub-state of the toast layer: it takes the layer from the demo UI pool when it is
/// entered, shows a toast on every "OnToast" carrying a SampleToastParam, and gives the layer
/// back when it leaves.
class UISampleToastState : public BaseUISubState<>
{
public:
	UISampleToastModel Model;
	Engine::Ref<UISampleToastView> View;

	void OnEnter() override;
	void OnExit() override;
	void OnEvent(EventMessage& msg) override;
};

} // namespace Korvo::Demo
