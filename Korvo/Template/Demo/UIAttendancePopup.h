#pragma once

#include "Korvo/Template/Attendance/ExampleUIAttendancePopupModel.h"
#include "Korvo/Template/Attendance/ExampleUIAttendancePopupView.h"
#include "Korvo/Template/Demo/UIPopupManager_NonFramework.h"

namespace Korvo::Demo
{

/// The attendance popup opened without the screen-state framework; its template is
/// "Prefab/Demo/UIAttendancePopup" and its view the framework attendance popup's. No popup state
/// hears its cells, so it claims their days itself, by the same rule as the framework popup.
class UIAttendancePopup : public UIBasePopup<UI::ExampleUIAttendancePopupModel, UI::ExampleUIAttendancePopupView>
{
protected:
	void OnEnterModel() override;
	void OnEnterView() override;
};

} // namespace Korvo::Demo
