#pragma once

#include "Korvo/Template/Demo/BaseUISampleState.h"

namespace Korvo::Demo
{

/// The demo's first screen: nothing needs loading, so it moves on to UISampleRunState as soon as
/// it is entered (and again on "CompletedLoading").
class UISampleReadyState : public BaseUISampleState
{
public:
	void OnEnter() override;
	void OnEvent(EventMessage& msg) override;

private:
	void OnCompletedLoading();
};

} // namespace Korvo::Demo
