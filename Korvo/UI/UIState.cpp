/*
 * Keeps a holder's popups in two structures that must agree: the machine's list of running states,
 * which drives updates and messages, and a chain of previous and next links that starts at the
 * weak m_curPopup. Opening first runs the new popup in the machine and then links it; closing
 * unlinks first and then takes it out of the machine. Since a popup is itself a holder, searching,
 * closing and covering recurse into its own popups.
 */
#include "Korvo/UI/UIState.h"

#include <algorithm>
#include <vector>

#include "Korvo/UI/BaseUIState.h"
#include "Korvo/UI/BaseUISubState.h"

namespace Korvo
{

// Starts a visit with no popup and no parent. A popup gets its parent only afterwards, when
// LinkOnTop or InsertPopup places it.
void UIState::SetParams(EventParamPtr stateParams)
{
	ManagedState<UIStateManager>::SetParams(std::move(stateParams));
	m_curPopup.reset();
	m_parent.reset();
	m_isActive = true;
	m_popupFSM = std::make_shared<PopupMachine>(Owner());
}

void UIState::OnExit()
{
	ManagedState<UIStateManager>::OnExit();
	RemoveAllPopup();
	if (!m_popupFSM)
		return;
	// A locked popup refuses the close above; it goes anyway, with the holder it belongs to.
	for (const auto& state : m_popupFSM->CurrentStates())
		if (auto popup = std::dynamic_pointer_cast<Popup>(state))
		{
			// Without a parent, a SelfRemove called while the popup exits finds no holder and does
			// not reach back into this chain.
			popup->m_parent.reset();
			popup->SetPrePopup(nullptr);
			popup->SetNextPopup(nullptr);
		}
	m_popupFSM->Clear();
	m_curPopup.reset();
}

void UIState::OnUpdate()
{
	ManagedState<UIStateManager>::OnUpdate();
	// The local copy keeps the machine alive through the call, even if an update leads to a
	// SetParams that replaces m_popupFSM.
	if (std::shared_ptr<PopupMachine> popups = m_popupFSM)
		popups->Update();
}

void UIState::OnLateUpdate()
{
	ManagedState<UIStateManager>::OnLateUpdate();
	if (std::shared_ptr<PopupMachine> popups = m_popupFSM)
		popups->LateUpdate();
}

void UIState::OnEvent(EventMessage& msg)
{
	if (!m_popupFSM)
		return;
	const std::shared_ptr<PopupMachine> popups = m_popupFSM;
	// Newest first; a popup that a handler closed meanwhile is skipped.
	for (size_t i = popups->CurrentStates().size(); i-- > 0;)
	{
		// With three popups, if the one at 2 closes two of them, index 1 is outside the list and
		// the loop goes on at 0.
		if (i >= popups->CurrentStates().size())
			continue;
		if (auto popup = std::dynamic_pointer_cast<Popup>(popups->CurrentStates()[i]))
			popup->OnEvent(msg);
	}
}

// The call passes from top popup to top popup until it meets a holder without popups, whose flag
// is the one that changes.
void UIState::OnActive()
{
	if (PopupPtr top = CurPopup())
		top->OnActive();
	else
		m_isActive = true;
}

void UIState::OnInactive()
{
	if (PopupPtr top = CurPopup())
		top->OnInactive();
	else
		m_isActive = false;
}

// Opening

UIState::PopupPtr UIState::Open(StateClass type, EventParamPtr nextParams)
{
	if (!m_isActive || !m_popupFSM)
		return nullptr;
	auto made = m_popupFSM->SetNextStateImmediately(type, std::move(nextParams));
	auto popup = std::dynamic_pointer_cast<Popup>(made);
	// A state that is not a popup has no place in the chain; it does not stay open unseen.
	if (made && !popup)
		m_popupFSM->SetRemoveStateImmediately(made);
	return popup;
}

// Expects a popup just opened and not yet linked. The old top is covered while CurPopup() still
// returns it; the parent comes last, and until then RemovePopup does not take the new popup for
// one of this chain.
void UIState::LinkOnTop(const PopupPtr& popup)
{
	if (PopupPtr top = CurPopup())
	{
		popup->SetPrePopup(top);
		popup->SetNextPopup(nullptr);
		top->SetNextPopup(popup);
		top->OnInactive();
	}
	m_curPopup = popup;
	popup->m_parent = SelfHolder();
}

UIState::PopupPtr UIState::OpenOnTop(StateClass type, EventParamPtr nextParams)
{
	PopupPtr popup = Open(type, std::move(nextParams));
	if (popup)
		LinkOnTop(popup);
	return popup;
}

UIState::PopupPtr UIState::AddPopup(StateClass type, EventParamPtr nextParams)
{
	return OpenOnTop(type, std::move(nextParams));
}

UIState::PopupPtr UIState::AddSinglePopup(StateClass type, EventParamPtr nextParams)
{
	if (!m_isActive)
		return nullptr;
	// Only the top popup is compared; one of the same class further down does not stop a second
	// from opening.
	if (PopupPtr top = CurPopup(); top && type.IsExactly(top.get()))
	{
		top->SetOpen(std::move(nextParams));
		return top;
	}
	return AddPopup(type, std::move(nextParams));
}

UIState::PopupPtr UIState::InsertPopup(int index, StateClass type, EventParamPtr nextParams)
{
	PopupPtr popup = Open(type, std::move(nextParams));
	if (!popup)
		return nullptr;
	const auto& list = m_popupFSM->CurrentStates();
	// The new popup is already in the list, so this is its own index. With A, B and C open, D
	// arrives at 3: index 3 or more leaves it on top, while index 1 gives A, D, B, C.
	const int last = static_cast<int>(list.size()) - 1;
	// On an empty chain, or at the top, the popup simply goes on top: the chain stays whole.
	if (!CurPopup() || index >= last)
	{
		LinkOnTop(popup);
		return popup;
	}
	const int at = std::max(index, 0);
	// Moving first puts the new neighbours on either side of the popup in the list. Position 0 has
	// nothing below, so the previous link stays unset there.
	m_popupFSM->MoveCurrent(popup, at);
	if (auto below = at > 0 ? std::dynamic_pointer_cast<Popup>(list[at - 1]) : nullptr)
	{
		popup->SetPrePopup(below);
		below->SetNextPopup(popup);
	}
	if (auto above = std::dynamic_pointer_cast<Popup>(list[at + 1]))
	{
		popup->SetNextPopup(above);
		above->SetPrePopup(popup);
	}
	popup->m_parent = SelfHolder();
	popup->OnInactive();
	return popup;
}

UIState::PopupPtr UIState::InsertSinglePopup(int index, StateClass type, EventParamPtr nextParams)
{
	if (!m_isActive)
		return nullptr;
	if (PopupPtr top = CurPopup(); top && type.IsExactly(top.get()))
	{
		top->SetOpen(std::move(nextParams));
		return top;
	}
	return InsertPopup(index, type, std::move(nextParams));
}

// Climbs to the outermost holder so that the search covers the whole tree, not just this branch.
// The type test comes before CloseMatch because that call closes popups as it searches.
UIState::PopupPtr UIState::SetPopup(StateClass type, EventParamPtr nextParams)
{
	UIState* root = this;
	while (std::shared_ptr<UIState> up = root->Parent())
		root = up.get();
	std::shared_ptr<UIState> holder;
	if (dynamic_cast<BaseUIState*>(root) && root->CloseMatch(type, holder) && holder)
		return holder->AddPopup(type, std::move(nextParams));
	return AddPopup(type, std::move(nextParams));
}

UIState::PopupPtr UIState::SetSinglePopup(StateClass type, EventParamPtr nextParams)
{
	if (!m_isActive)
		return nullptr;
	if (PopupPtr top = CurPopup(); top && type.IsExactly(top.get()))
	{
		top->SetOpen(std::move(nextParams));
		return top;
	}
	return SetPopup(type, std::move(nextParams));
}

bool UIState::HasMatch(StateClass type) const
{
	for (PopupPtr popup = CurPopup(); popup; popup = popup->PreState())
		if (popup->HasMatch(type) || type.IsExactly(popup.get()))
			return true;
	return false;
}

// With unlocked A, B and C in the chain and B matching, C closes, then B, and A stays. Only the
// level whose chain has the match fills in holder; outer levels pass it through.
bool UIState::CloseMatch(StateClass type, std::shared_ptr<UIState>& holder)
{
	const PopupPtr top = CurPopup();
	for (PopupPtr popup = top; popup; popup = popup->PreState())
	{
		// The popup's own popups are searched before the popup itself; what covers the popup
		// the match is in goes first, the farthest above first.
		if (popup->HasMatch(type))
		{
			CloseAbove(top, popup);
			return popup->CloseMatch(type, holder);
		}
		if (type.IsExactly(popup.get()))
		{
			holder = SelfHolder();
			CloseAbove(top, popup);
			popup->SelfRemove(false);
			return true;
		}
	}
	return false;
}

void UIState::CloseAbove(const PopupPtr& top, const PopupPtr& above)
{
	// Collected before closing, since RemovePopup clears the links of what it closes and
	// PreState() would then end the walk early.
	std::vector<PopupPtr> closing;
	for (PopupPtr popup = top; popup && popup != above; popup = popup->PreState())
		closing.push_back(popup);
	for (const PopupPtr& popup : closing)
		popup->SelfRemove(false);
}

// Closing then opening

UIState::PopupPtr UIState::CloseAddPopup(StateClass type, EventParamPtr nextParams)
{
	// An empty chain gives Nothing, and the new popup still opens. Passing false leaves the popup
	// below covered, because the new one goes over it at once.
	return RemovePopup(false) == RemoveType::Block ? nullptr : AddPopup(type, std::move(nextParams));
}

UIState::PopupPtr UIState::CloseAddPopup(StateClass closeType, StateClass openType, EventParamPtr nextParams)
{
	return RemovePopup(closeType, false) == RemoveType::Block ? nullptr : AddPopup(openType, std::move(nextParams));
}

UIState::PopupPtr UIState::CloseInsertPopup(int index, StateClass type, EventParamPtr nextParams)
{
	// The index counts positions after the closing: with A, B and C open, index 1 closes C and
	// gives A, D, B.
	return RemovePopup(false) == RemoveType::Block ? nullptr : InsertPopup(index, type, std::move(nextParams));
}

UIState::PopupPtr UIState::CloseInsertPopup(int index, StateClass closeType, StateClass openType,
                                            EventParamPtr nextParams)
{
	return RemovePopup(closeType, false) == RemoveType::Block ? nullptr
	                                                          : InsertPopup(index, openType, std::move(nextParams));
}

UIState::PopupPtr UIState::CloseSetPopup(StateClass type, EventParamPtr nextParams)
{
	return RemovePopup(false) == RemoveType::Block ? nullptr : SetPopup(type, std::move(nextParams));
}

UIState::PopupPtr UIState::CloseSetPopup(StateClass closeType, StateClass openType, EventParamPtr nextParams)
{
	return RemovePopup(closeType, false) == RemoveType::Block ? nullptr : SetPopup(openType, std::move(nextParams));
}

// On an ancestor

UIState* UIState::Ancestor(int parentCount)
{
	if (parentCount < 0)
		return nullptr;
	// For popup B in popup A on screen S, a count of 2 from B reaches S and 3 gives null, as a
	// screen has no parent.
	UIState* at = this;
	for (int i = 0; i < parentCount; ++i)
	{
		if (!at->m_isActive)
			return nullptr;
		std::shared_ptr<UIState> up = at->Parent();
		if (!up)
			return nullptr;
		at = up.get();
	}
	return at->m_isActive ? at : nullptr;
}

UIState::PopupPtr UIState::RecursiveAddParentPopup(int parentCount, StateClass type, EventParamPtr nextParams)
{
	UIState* target = Ancestor(parentCount);
	return target ? target->AddPopup(type, std::move(nextParams)) : nullptr;
}

UIState::PopupPtr UIState::RecursiveAddParentSinglePopup(int parentCount, StateClass type, EventParamPtr nextParams)
{
	UIState* target = Ancestor(parentCount);
	return target ? target->AddSinglePopup(type, std::move(nextParams)) : nullptr;
}

UIState::PopupPtr UIState::RecursiveCloseAddParentPopup(int parentCount, StateClass type, EventParamPtr nextParams)
{
	UIState* target = Ancestor(parentCount);
	return target ? target->CloseAddPopup(type, std::move(nextParams)) : nullptr;
}

UIState::PopupPtr UIState::RecursiveCloseAddParentPopup(int parentCount, StateClass closeType, StateClass type,
                                                        EventParamPtr nextParams)
{
	UIState* target = Ancestor(parentCount);
	return target ? target->CloseAddPopup(closeType, type, std::move(nextParams)) : nullptr;
}

UIState::PopupPtr UIState::SetParentPopup(StateClass type, EventParamPtr nextParams)
{
	return RecursiveSetParentPopup(1, type, std::move(nextParams));
}

// SetPopup searches from the outermost holder whichever ancestor it is called on, so once the
// climb succeeds the count decides only where the popup opens when nothing matches.
UIState::PopupPtr UIState::RecursiveSetParentPopup(int parentCount, StateClass type, EventParamPtr nextParams)
{
	UIState* target = Ancestor(parentCount);
	return target ? target->SetPopup(type, std::move(nextParams)) : nullptr;
}

UIState::PopupPtr UIState::RecursiveSetParentSinglePopup(int parentCount, StateClass type, EventParamPtr nextParams)
{
	UIState* target = Ancestor(parentCount);
	return target ? target->SetSinglePopup(type, std::move(nextParams)) : nullptr;
}

UIState::PopupPtr UIState::RecursiveCloseSetParentPopup(int parentCount, StateClass type, EventParamPtr nextParams)
{
	UIState* target = Ancestor(parentCount);
	return target ? target->CloseSetPopup(type, std::move(nextParams)) : nullptr;
}

UIState::PopupPtr UIState::RecursiveCloseSetParentPopup(int parentCount, StateClass closeType, StateClass type,
                                                        EventParamPtr nextParams)
{
	UIState* target = Ancestor(parentCount);
	return target ? target->CloseSetPopup(closeType, type, std::move(nextParams)) : nullptr;
}

// Closing

RemoveType UIState::RemovePopup(bool isActive)
{
	return RemovePopup(CurPopup(), isActive);
}

RemoveType UIState::RemovePopup(const PopupPtr& popup, bool isActive)
{
	// Only a popup of this holder's chain is closed here.
	if (!popup || popup->Parent().get() != this)
		return RemoveType::Nothing;
	// The lock is tested before the popup's own popups, so a close aimed at a locked popup leaves
	// those open too.
	if (popup->IsLockClose())
	{
		popup->OnBlockClosePopup();
		return RemoveType::Block;
	}
	// One call closes one popup. With B open inside A, the first call closes B and returns Popup
	// with Child; the second closes A and returns Popup.
	if (popup->CurPopup())
		return popup->RemovePopup(isActive) | RemoveType::Child;
	const PopupPtr below = popup->PreState();
	const PopupPtr above = popup->NextState();
	// Cleared before the machine ends the popup, so a second request to close it during its exit
	// fails the parent test above.
	popup->m_parent.reset();
	popup->SetPrePopup(nullptr);
	popup->SetNextPopup(nullptr);
	if (below)
		below->SetNextPopup(above);
	if (above)
		above->SetPrePopup(below);
	if (CurPopup() == popup)
		m_curPopup = below;
	m_popupFSM->SetRemoveStateImmediately(popup);
	if (isActive)
		below ? below->OnActive() : OnActive();
	return RemoveType::Popup;
}

RemoveType UIState::RemovePopup(StateClass type, bool isActive)
{
	return RemoveOfClass(CurPopup(), type, isActive);
}

// Recursion reaches the bottom of the chain before a popup of this level is closed. The link below
// is read first, because closing clears it.
RemoveType UIState::RemoveOfClass(const PopupPtr& popup, StateClass type, bool isActive)
{
	if (!popup)
		return RemoveType::Nothing;
	// Its own popups, then those below it, then the popup itself.
	const PopupPtr below = popup->PreState();
	RemoveType last = popup->RemovePopup(type, isActive);
	const RemoveType fromBelow = RemoveOfClass(below, type, isActive);
	if (fromBelow != RemoveType::Nothing)
		last = fromBelow;
	if (type.IsExactly(popup.get()))
		last = RemovePopup(popup, isActive);
	return last;
}

// Once the chain is empty, one more call returns Nothing, so Nothing means that no popup is left,
// and a result with Block that a locked one stopped the loop.
RemoveType UIState::RemoveAllPopup()
{
	RemoveType last = RemovePopup(true);
	while (HasFlag(last, RemoveType::Popup | RemoveType::Child) && !HasFlag(last, RemoveType::Block))
		last = RemovePopup(true);
	return last;
}

void UIState::SelfRemove(bool isActive)
{
	if (RemoveAllPopup() != RemoveType::Nothing)
		return;
	// The parent is set when a popup is linked, so whatever has a holder can be cast to Popup. A
	// screen has none, and just its popups close.
	if (std::shared_ptr<UIState> holder = Parent())
		holder->RemovePopup(std::static_pointer_cast<Popup>(SelfHolder()), isActive);
}

// Queries

bool UIState::IsCurrentPopupState(StateClass type) const
{
	return m_popupFSM && m_popupFSM->GetCurrState(type);
}

UIState::PopupPtr UIState::FindSubPopup(StateClass type) const
{
	return m_popupFSM ? std::dynamic_pointer_cast<Popup>(m_popupFSM->GetCurrState(type)) : nullptr;
}

// Searches the holder's list, not this popup's own; without a holder the answer is null.
UIState::PopupPtr UIState::FindPopup(StateClass type) const
{
	std::shared_ptr<UIState> holder = Parent();
	return holder ? holder->FindSubPopup(type) : nullptr;
}

} // namespace Korvo
