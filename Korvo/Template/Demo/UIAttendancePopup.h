#pragma once

#include "Korvo/Template/Demo/UIPopupManager_NonFramework.h"
#include "Korvo/Template/ExampleUIAttendancePopupModel.h"
#include "Korvo/Template/ExampleUIAttendancePopupView.h"

namespace Korvo::Demo
{

/// The attendance popup opened without the screen-state framework; its template is
/// "Prefab/Demo/UIAttendancePopup" and its view the framework attendance popup's.
class UIAttendancePopup : public UIBasePopup<UI::ExampleUIAttendancePopupModel, UI::ExampleUIAttendancePopupView>
{
protected:
	void OnEnterModel() override;
};

} // namespace Korvo::Demo
