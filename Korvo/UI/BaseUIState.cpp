#include "Korvo/UI/BaseUIState.h"

#include "Korvo/Events/EventMessage.h"
#include "Korvo/Events/EventName.h"
#include "Korvo/Events/IEventParamExtensions.h"
#include "Korvo/UI/BaseUISubState.h"

namespace Korvo
{

void BaseUIState::SetParams(EventParamPtr stateParams)
{
	UIState::SetParams(std::move(stateParams));
	m_isLockClosePopup = false;
}

void BaseUIState::OnEvent(EventMessage& msg)
{
	UIState::OnEvent(msg);
	if (msg.Msg() == EventName::ClearPopup)
		ClearPopup();
	else if (msg.Msg() == EventName::ClosePopup)
		ClosePopup();
	else if (msg.Msg() == EventName::SetLockClosePopup && msg.IsInParam(0))
	{
		// Any other first item is not a lock setting and is ignored.
		bool lock = false;
		if (IEventParamExtensions::TryCast(msg.InParams(), lock))
			m_isLockClosePopup = lock;
	}
}

void BaseUIState::ClearPopup()
{
	for (PopupPtr top = CurPopup(); top && !top->IsLockClose(); top = CurPopup())
	{
		const RemoveType removed = RemovePopup(true);
		if (removed == RemoveType::Nothing || HasFlag(removed, RemoveType::Block))
			return;
	}
}

void BaseUIState::ClosePopup()
{
	if (m_isLockClosePopup)
		return;
	const PopupPtr top = CurPopup();
	if (!top)
	{
		OnNothingPopupToClose();
		return;
	}
	if (top->RemovePopup(true) == RemoveType::Nothing)
		RemovePopup(true);
}

} // namespace Korvo
