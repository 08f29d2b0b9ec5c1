/*
 * Hands the attendance record to the popup's model and leads claims made in the view back to that
 * model.
 */
#include "Korvo/Template/Demo/UIAttendancePopup.h"

#include "Korvo/Events/IEventParamExtensions.h"
#include "Korvo/Template/Attendance/ExampleUIAttendancePopupParam.h"

namespace Korvo::Demo
{

void UIAttendancePopup::OnEnterModel()
{
	// The base enters the model only when Param is null; a given Param is handed over below.
	UIBasePopup::OnEnterModel();
	std::shared_ptr<UI::ExampleUIAttendancePopupParam> record;
	if (IEventParamExtensions::TryCast(Param, record) && record)
		Model->OnEnter(record);
}

void UIAttendancePopup::OnEnterView()
{
	UIBasePopup::OnEnterView();
	if (UI::ExampleUIAttendancePopupView* view = View.Get())
	{
		// The view keeps this handler, so it reaches the popup through a Ref tested at each call.
		Engine::Ref<UIAttendancePopup> self(this);
		view->claimHandler = [self](std::shared_ptr<UserData::ExampleUserAttendanceData> day)
		{
			UIAttendancePopup* popup = self.Get();
			if (popup && popup->Model && popup->Model->Claim(day) && popup->View)
				popup->View->OnRefresh();
		};
	}
}

} // namespace Korvo::Demo
