/*
 * Lets the base state handle each message first, then turns a reward request into a claim,
 * redrawing only after success.
 */
#include "Korvo/Template/Attendance/ExampleUIAttendancePopupState.h"

#include "Korvo/Events/EventMessage.h"
#include "Korvo/Events/IEventParamExtensions.h"
#include "Korvo/Template/Attendance/ExampleUIAttendanceElement.h"

namespace Korvo::UI
{

void ExampleUIAttendancePopupState::OnEvent(EventMessage& msg)
{
	ExampleUIPopupState::OnEvent(msg);
	if (msg.Msg() != ExampleUIAttendanceElement::OnRewardAttendance)
		return;
	std::shared_ptr<UserData::ExampleUserAttendanceData> day;
	// Evaluation stops at the first failure, so Claim runs only with a successful cast and a
	// model.
	if (!IEventParamExtensions::TryCast(msg.InParams(), day) || !Model() || !Model()->Claim(day))
		return;
	if (ExampleUIAttendancePopupView* view = View())
		view->OnRefresh();
}

} // namespace Korvo::UI
