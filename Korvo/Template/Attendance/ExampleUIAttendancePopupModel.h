#pragma once

#include <memory>

#include "Korvo/Template/Attendance/ExampleUIAttendancePopupParam.h"
#include "Korvo/Template/Popups/ExampleUIPopupModel.h"

namespace Korvo::UI
{

/// The model of the attendance popup. Opening it moves the week on when a new day has begun
/// since the data was last opened, and fills a week with no days yet from the table.
class ExampleUIAttendancePopupModel : public ExampleUIPopupModel<ExampleUIAttendancePopupParam>
{
public:
	void OnEnter(std::shared_ptr<UIBasePopupParam<>> param) override;
	/// The week shown; null without a record or week.
	UserData::ExampleUserAttendance* Data() const { return Param() ? Param()->Data.get() : nullptr; }
	/// Claims `day` when it is the day to claim: marks it, saves the user data and opens the
	/// reward popup with the day's reward. Any other day is refused, so no reward is granted twice
	/// or ahead of its day; whether it was claimed.
	bool Claim(const std::shared_ptr<UserData::ExampleUserAttendanceData>& day) const;
};

} // namespace Korvo::UI
