/*
 * Draws one attendance day into whichever widgets are assigned and turns a reward click into a
 * claim request. OnEnter stores the day and redraws; the click callback set by the redraw reads
 * the stored day at click time, so it acts on the day the cell shows by then.
 */
#include "Korvo/Template/Attendance/ExampleUIAttendanceElement.h"

#include <string>

#include "Korvo/Template/Tables/ExampleTable.h"
#include "Korvo/UI/UIStateManager.h"

namespace Korvo::UI
{

void ExampleUIAttendanceElement::OnEnter(std::shared_ptr<UserData::ExampleUserAttendanceData> day)
{
	data = std::move(day);
	OnRefresh();
}

void ExampleUIAttendanceElement::OnRefresh()
{
	const bool claimed = data && data->IsRewarded();
	if (Engine::GameObject* done = goDone.Get())
		done->SetActive(claimed);
	if (Engine::GameObject* today = goToday.Get())
		today->SetActive(data && data->IsReward());
	if (Engine::Text* label = textDay.Get())
	{
		const auto* row = data ? data->TableData() : nullptr;
		label->text = row ? "DAY " + std::to_string(row->day()) : std::string();
	}
	if (ExampleUIRewardElement* reward = rewardElement.Get())
	{
		reward->OnEnter(data ? data->GetReward().get() : nullptr);
		// The callback captures a Ref and resolves it on each click, so nothing runs once Get
		// returns null.
		Engine::Ref<ExampleUIAttendanceElement> self = this;
		reward->SetClickCallback(
		    [self]
		    {
			    if (ExampleUIAttendanceElement* element = self.Get())
				    element->OnRewardClick();
		    });
	}
}

void ExampleUIAttendanceElement::OnRewardClick()
{
	if (!data)
		return;
	if (onClaim)
		onClaim(data);
	else
		UIStateManager::Send(OnRewardAttendance, data);
}

} // namespace Korvo::UI
