#include "Korvo/Template/Demo/UIAttendancePopup.h"

#include "Korvo/Events/IEventParamExtensions.h"
#include "Korvo/Template/Attendance/ExampleUIAttendancePopupParam.h"

namespace Korvo::Demo
{

void UIAttendancePopup::OnEnterModel()
{
	UIBasePopup::OnEnterModel();
	std::shared_ptr<UI::ExampleUIAttendancePopupParam> record;
	if (IEventParamExtensions::TryCast(Param, record) && record)
		Model->OnEnter(record);
}

} // namespace Korvo::Demo
