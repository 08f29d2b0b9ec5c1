#pragma once

#include "Korvo/UI/UIState.h"

namespace Korvo
{

/// A main screen of UIStateManager (one at a time, recorded for rollback). After its popups, it
/// handles the screen messages: "ClosePopup" (the back key) closes the top popup's top popup,
/// or the top popup, or, with none open, calls OnNothingPopupToClose; "ClearPopup" closes
/// popups down to a locked one; "SetLockClosePopup" with EventParam<bool> makes the screen
/// ignore "ClosePopup" while true (until the next visit).
class BaseUIState : public UIState
{
public:
	bool IsLockClosePopup() const { return m_isLockClosePopup; }

	void SetParams(EventParamPtr stateParams) override;
	void OnEvent(EventMessage& msg) override;
	/// The back key with no popup open.
	virtual void OnNothingPopupToClose() {}

private:
	void ClosePopup();
	void ClearPopup();

	bool m_isLockClosePopup = false;
};

} // namespace Korvo
