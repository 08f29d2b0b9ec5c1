#include "Korvo/Template/ExampleUIAttendancePopupState.h"

#include "Korvo/EventMessage.h"
#include "Korvo/Template/ExampleUIAttendanceElement.h"
#include "Korvo/Template/ExampleUIPopupMessages.h"
#include "Korvo/Template/ExampleUIRewardPopupParam.h"
#include "Korvo/Template/ExampleUserDataManager.h"
#include "Korvo/UIStateManager.h"

namespace Korvo::UI
{

void ExampleUIAttendancePopupState::OnEvent(EventMessage& msg)
{
	ExampleUIPopupState::OnEvent(msg);
	if (msg.Msg() != ExampleUIAttendanceElement::OnRewardAttendance)
		return;
	std::shared_ptr<UserData::ExampleUserAttendanceData> day;
	UserData::ExampleUserAttendance* week = Model() ? Model()->Data() : nullptr;
	if (!IEventParamExtensions::TryCast(msg.InParams(), day) || !day || !week || !week->IsAttendanceReward(day.get()))
		return;
	day->SetReward();
	if (const auto& userData = UserData::ExampleUserDataManager::UserData())
		userData->Save();
	if (ExampleUIAttendancePopupView* view = View())
		view->OnRefresh();
	UIStateManager::Send(ExampleUIPopupMessages::OpenRewardPopup, ExampleUIRewardPopupParam::Create(day->GetReward()));
}

} // namespace Korvo::UI
