// Korvo/Template/Attendance: the 7-day attendance popup.
#pragma once

#include "Korvo/Template/Attendance/ExampleUIAttendancePopupModel.h"
#include "Korvo/Template/Attendance/ExampleUIAttendancePopupView.h"
#include "Korvo/Template/Popups/ExampleUIPopupState.h"

namespace Korvo::UI
{

/// The popup state of the attendance popup; it opens only with its record. On
/// "OnRewardAttendance" with a day it claims that day, when it is the day to claim, and opens
/// the reward popup with the day's reward; any other day is ignored, so no reward is granted
/// twice or ahead of its day.
class ExampleUIAttendancePopupState
    : public ExampleUIPopupState<ExampleUIAttendancePopupModel, ExampleUIAttendancePopupView>
{
public:
	void OnEvent(EventMessage& msg) override;

protected:
	void OnEnterModel() override { EnterModelWith<ExampleUIAttendancePopupParam>(); }
};

} // namespace Korvo::UI
