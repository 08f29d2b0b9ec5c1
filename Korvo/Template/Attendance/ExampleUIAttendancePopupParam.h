#pragma once

#include <memory>

#include "Korvo/Template/Popups/ExampleUIPopupParam.h"
#include "Korvo/Template/UserData/ExampleUserAttendance.h"

namespace Korvo::UI
{

/// The record of the attendance popup: the attendance week it shows (none until Create names one).
class ExampleUIAttendancePopupParam : public ExampleUIPopupParam<ExampleUIAttendancePopupParam>
{
public:
	static constexpr const char* kTemplateName = "TemplateUIAttendancePopup";
	static constexpr bool kLockClose = false;

	std::shared_ptr<UserData::ExampleUserAttendance> Data;

	using UIBasePopupParam<ExampleUIAttendancePopupParam>::Create;
	static std::shared_ptr<ExampleUIAttendancePopupParam> Create(std::shared_ptr<UserData::ExampleUserAttendance> data)
	{
		auto record = Create();
		record->Data = std::move(data);
		return record;
	}

protected:
	/// A record from the pool never shows the attendance week of its last opening.
	void OnInitialize() override { Data = nullptr; }
};

} // namespace Korvo::UI
