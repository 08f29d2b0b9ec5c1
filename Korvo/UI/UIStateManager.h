// Korvo/UI: the screen-state manager, popup bases and UI components.
#pragma once

#include <memory>

#include "Korvo/States/StateManager.h"
#include "Korvo/UI/BaseUIState.h"
#include "Korvo/UI/BaseUISubState.h"

namespace Korvo
{

/// The framework's screens: one main screen at a time (a BaseUIState; every change is recorded
/// for rollback) and any number of screen sub-states side by side (BaseUISubState<>). Every
/// screen holds a popup chain (UIState). The back key (Escape) sends "ClosePopup" at the end of
/// the manager's update. A message goes to the current screen, then to the pending one, then to
/// the sub-states newest first; the screen messages of EventName are for the screen on show
/// and skip the pending one. Only the template popups and the demo use it; the game never does.
class UIStateManager : public StateManager<UIStateManager, BaseUIState, BaseUISubState<>, true>
{
public:
	/// The main current state when it is a BaseUIState.
	std::shared_ptr<BaseUIState> GetCurState() const { return MainState(); }

protected:
	void Update() override;
	void Deliver(EventMessage& msg) override;
};

} // namespace Korvo
