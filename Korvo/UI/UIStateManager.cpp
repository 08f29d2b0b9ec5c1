#include "Korvo/UI/UIStateManager.h"

#include "Korvo/Events/EventName.h"
#include "engine/input/Input.h"

namespace Korvo
{

namespace
{
bool IsScreenMessage(const std::string& name)
{
	return name == EventName::ClosePopup || name == EventName::ClearPopup || name == EventName::SetLockClosePopup;
}
} // namespace

void UIStateManager::Update()
{
	StateManager::Update();
	if (Engine::Input::GetBackKeyDown())
		Send(EventName::ClosePopup);
}

void UIStateManager::Deliver(EventMessage& msg)
{
	if (std::shared_ptr<BaseUIState> current = GetCurState())
		current->OnEvent(msg);
	// A screen that is only about to come must not also act on the back key the shown one took.
	if (!IsScreenMessage(msg.Msg()))
		if (auto pending = std::dynamic_pointer_cast<BaseUIState>(MainFSM()->NextState()))
			pending->OnEvent(msg);
	const auto& subs = SubFSM()->CurrentStates();
	for (size_t i = subs.size(); i-- > 0;)
	{
		if (i >= subs.size())
			continue;
		if (auto sub = std::dynamic_pointer_cast<BaseUISubState<>>(subs[i]))
			sub->OnEvent(msg);
	}
}

} // namespace Korvo
