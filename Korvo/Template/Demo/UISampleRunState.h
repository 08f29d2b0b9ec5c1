#pragma once

#include "Korvo/Template/Demo/BaseUISampleState.h"

namespace Korvo::Demo
{

/// The demo's running screen, for the life of the application: it holds the lobby and opens a
/// template popup on top of its popups for each open message (a second message of one kind opens
/// a second popup).
class UISampleRunState : public BaseUISampleState
{
public:
	void OnEnter() override;
	void OnExit() override;
	void OnEvent(EventMessage& msg) override;
};

} // namespace Korvo::Demo
