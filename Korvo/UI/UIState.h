#pragma once

#include <memory>

#include "Korvo/States/ManagedState.h"
#include "Korvo/States/MultiFiniteStateMachine.h"
#include "Korvo/UI/RemoveType.h"

namespace Korvo
{

class UIStateManager;
template <typename TModel, typename TView> class BaseUISubState;

/// A screen state of UIStateManager, and a popup holder: it runs its popups (BaseUISubState<>,
/// which are holders too) in a machine of its own and keeps the open ones in a chain from bottom
/// to top. Opening a popup covers the one below it (OnInactive); closing one can uncover it
/// again. A holder's own IsActive changes only while it has no popups; an inactive holder opens
/// nothing.
///
/// Every open operation returns the popup opened, or null when nothing was opened. Derived
/// states call the base of SetParams, OnExit, OnUpdate and OnLateUpdate first.
class UIState : public ManagedState<UIStateManager>
{
public:
	using Popup = BaseUISubState<void, void>;
	using PopupPtr = std::shared_ptr<Popup>;
	using PopupMachine = MultiFiniteStateMachine<UIStateManager>;

	/// The holder whose chain this popup is in; null for a screen and a screen sub-state.
	std::shared_ptr<UIState> Parent() const { return m_parent.lock(); }
	/// The top popup of this holder's chain.
	PopupPtr CurPopup() const { return m_curPopup.lock(); }
	/// This holder's popups; made anew by every SetParams, so a visit never reuses the popups
	/// stored during an earlier one.
	const std::shared_ptr<PopupMachine>& PopupFSM() const { return m_popupFSM; }
	/// False while another popup covers this one.
	bool IsActive() const { return m_isActive; }

	void SetParams(EventParamPtr stateParams) override;
	/// Closes every popup of this holder: unlocked ones as the back key would, then any locked
	/// one that stayed, so that nothing is left open behind a screen that has gone.
	void OnExit() override;
	/// The state's own update, then its popups'.
	void OnUpdate() override;
	void OnLateUpdate() override;
	/// The popups hear the message first, the newest first.
	void OnEvent(EventMessage& msg) override;

	/// Asked of an open single popup instead of opening a second one.
	virtual void SetOpen(EventParamPtr /*nextParams*/) {}
	/// Uncovers (covers) this holder, or its top popup when it has one, and so on down.
	virtual void OnActive();
	virtual void OnInactive();
	/// A locked popup refuses to close.
	virtual bool IsLockClose() const { return false; }

	// Opening on this holder.
	PopupPtr AddPopup(StateClass type, EventParamPtr nextParams);
	/// When the top popup is of exactly `type`, it is asked to SetOpen instead.
	PopupPtr AddSinglePopup(StateClass type, EventParamPtr nextParams);
	/// Opens the popup at `index` of the popup list (clamped); at the top, or on an empty chain,
	/// as AddPopup. A popup placed below the top starts covered.
	PopupPtr InsertPopup(int index, StateClass type, EventParamPtr nextParams);
	PopupPtr InsertSinglePopup(int index, StateClass type, EventParamPtr nextParams);
	/// When a popup of exactly `type` is open anywhere under this holder's screen, closes it and
	/// every popup above it and opens it again in its holder; else as AddPopup.
	PopupPtr SetPopup(StateClass type, EventParamPtr nextParams);
	PopupPtr SetSinglePopup(StateClass type, EventParamPtr nextParams);

	// Closing the top popup (or those of exactly `closeType`), then opening, unless a locked
	// popup refused.
	PopupPtr CloseAddPopup(StateClass type, EventParamPtr nextParams);
	PopupPtr CloseAddPopup(StateClass closeType, StateClass openType, EventParamPtr nextParams);
	PopupPtr CloseInsertPopup(int index, StateClass type, EventParamPtr nextParams);
	PopupPtr CloseInsertPopup(int index, StateClass closeType, StateClass openType, EventParamPtr nextParams);
	PopupPtr CloseSetPopup(StateClass type, EventParamPtr nextParams);
	PopupPtr CloseSetPopup(StateClass closeType, StateClass openType, EventParamPtr nextParams);

	// The same on the holder `parentCount` Parent links up (0: this one); every holder passed
	// must be active.
	PopupPtr RecursiveAddParentPopup(int parentCount, StateClass type, EventParamPtr nextParams);
	PopupPtr RecursiveAddParentSinglePopup(int parentCount, StateClass type, EventParamPtr nextParams);
	PopupPtr RecursiveCloseAddParentPopup(int parentCount, StateClass type, EventParamPtr nextParams);
	PopupPtr RecursiveCloseAddParentPopup(int parentCount, StateClass closeType, StateClass type,
	                                      EventParamPtr nextParams);
	PopupPtr SetParentPopup(StateClass type, EventParamPtr nextParams);
	PopupPtr RecursiveSetParentPopup(int parentCount, StateClass type, EventParamPtr nextParams);
	PopupPtr RecursiveSetParentSinglePopup(int parentCount, StateClass type, EventParamPtr nextParams);
	PopupPtr RecursiveCloseSetParentPopup(int parentCount, StateClass type, EventParamPtr nextParams);
	PopupPtr RecursiveCloseSetParentPopup(int parentCount, StateClass closeType, StateClass type,
	                                      EventParamPtr nextParams);

	// Closing. `isActive`: whether the popup below the closed one (or this holder, when none
	// is below) is uncovered again.
	/// Closes the top popup.
	virtual RemoveType RemovePopup(bool isActive);
	/// Closes a popup of this holder's chain; one with popups of its own closes its top one
	/// instead (Child); a locked one refuses (Block).
	RemoveType RemovePopup(const PopupPtr& popup, bool isActive);
	/// Closes every popup of exactly `type` in this holder's tree; the flags of the last close.
	RemoveType RemovePopup(StateClass type, bool isActive);
	/// Closes the top popup until none is left or a locked one stays.
	virtual RemoveType RemoveAllPopup();
	/// Closes this popup's own popups and then, when all of them went, this popup.
	void SelfRemove(bool isActive);

	bool IsEmptyPopup() const { return !CurPopup(); }
	/// A popup of `type` or a derived class is open or opening here (not when queued to leave).
	bool IsCurrentPopupState(StateClass type) const;
	PopupPtr FindSubPopup(StateClass type) const;
	/// A popup of `type` beside this one, in this popup's holder.
	PopupPtr FindPopup(StateClass type) const;

private:
	std::shared_ptr<UIState> SelfHolder() { return SharedAs<UIState>(); }
	/// Makes and enters a popup of `type`; null (and nothing left running) when it is not a popup.
	PopupPtr Open(StateClass type, EventParamPtr nextParams);
	PopupPtr OpenOnTop(StateClass type, EventParamPtr nextParams);
	void LinkOnTop(const PopupPtr& popup);
	UIState* Ancestor(int parentCount);
	bool HasMatch(StateClass type) const;
	bool CloseMatch(StateClass type, std::shared_ptr<UIState>& holder);
	void CloseAbove(const PopupPtr& top, const PopupPtr& above);
	RemoveType RemoveOfClass(const PopupPtr& popup, StateClass type, bool isActive);

	std::weak_ptr<UIState> m_parent;
	std::weak_ptr<Popup> m_curPopup;
	std::shared_ptr<PopupMachine> m_popupFSM;
	bool m_isActive = true;
};

} // namespace Korvo
