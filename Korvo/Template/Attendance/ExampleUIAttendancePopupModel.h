#pragma once

#include <memory>

#include "Korvo/Template/Attendance/ExampleUIAttendancePopupParam.h"
#include "Korvo/Template/Popups/ExampleUIPopupModel.h"

namespace Korvo::UI
{

/// The model of the attendance popup; a week with no days yet is filled from the table.
class ExampleUIAttendancePopupModel : public ExampleUIPopupModel<ExampleUIAttendancePopupParam>
{
public:
	void OnEnter(std::shared_ptr<UIBasePopupParam<>> param) override
	{
		ExampleUIPopupModel::OnEnter(std::move(param));
		if (UserData::ExampleUserAttendance* week = Data(); week && week->datas.empty())
			week->RefreshData();
	}
	/// The week shown; null without a record or week.
	UserData::ExampleUserAttendance* Data() const { return Param() ? Param()->Data.get() : nullptr; }
};

} // namespace Korvo::UI
