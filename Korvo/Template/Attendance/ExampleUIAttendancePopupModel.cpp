/*
 * Prepares the attendance week when the popup opens and carries out claims on it.
 */
#include "Korvo/Template/Attendance/ExampleUIAttendancePopupModel.h"

#include "Korvo/Template/Popups/ExampleUIPopupMessages.h"
#include "Korvo/Template/Rewards/ExampleUIRewardPopupParam.h"
#include "Korvo/Template/UserData/ExampleUserDataManager.h"
#include "Korvo/UI/UIStateManager.h"

namespace Korvo::UI
{

void ExampleUIAttendancePopupModel::OnEnter(std::shared_ptr<UIBasePopupParam<>> param)
{
	ExampleUIPopupModel::OnEnter(std::move(param));
	// The day check runs before the test for an empty week, so the test sees the week as the check
	// left it.
	if (const auto& userData = UserData::ExampleUserDataManager::UserData())
		userData->CheckNewDay();
	if (UserData::ExampleUserAttendance* week = Data(); week && week->datas.empty())
		week->RefreshData();
}

bool ExampleUIAttendancePopupModel::Claim(const std::shared_ptr<UserData::ExampleUserAttendanceData>& day) const
{
	UserData::ExampleUserAttendance* week = Data();
	// A null day, a missing week or a day the week does not accept ends here, before anything is
	// marked, saved or sent.
	if (!day || !week || !week->IsAttendanceReward(day.get()))
		return false;
	// The mark comes before the save, so the claim is already set when the user data is written.
	day->SetReward();
	if (const auto& userData = UserData::ExampleUserDataManager::UserData())
		userData->Save();
	UIStateManager::Send(ExampleUIPopupMessages::OpenRewardPopup, ExampleUIRewardPopupParam::Create(day->GetReward()));
	return true;
}

} // namespace Korvo::UI
