#include "Korvo/Template/Attendance/ExampleUIAttendancePopupState.h"

#include "Korvo/Events/EventMessage.h"
#include "Korvo/Template/Attendance/ExampleUIAttendanceElement.h"
#include "Korvo/Template/Popups/ExampleUIPopupMessages.h"
#include "Korvo/Template/Rewards/ExampleUIRewardPopupParam.h"
#include "Korvo/Template/UserData/ExampleUserDataManager.h"
#include "Korvo/UI/UIStateManager.h"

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
