#pragma once

#include <vector>

#include "Korvo/Template/Attendance/ExampleUIAttendancePopupModel.h"
#include "Korvo/Template/Attendance/UIBaseAttendanceElement.h"
#include "Korvo/Template/Popups/ExampleUIPopupView.h"
#include "engine/Ref.h"

namespace Korvo::UI
{

/// The attendance popup: cell i shows day i of the week (days past the cells are not shown).
class ExampleUIAttendancePopupView : public ExampleUIPopupView<ExampleUIAttendancePopupModel>
{
public:
	std::vector<Engine::Ref<UIBaseAttendanceElement>> elementList;
	/// Handed to every cell (UIBaseAttendanceElement::onClaim); none by default.
	UIBaseAttendanceElement::ClaimHandler claimHandler;

	void OnRefresh() override
	{
		const UserData::ExampleUserAttendance* week = Model() ? Model()->Data() : nullptr;
		if (!week)
			return;
		for (size_t i = 0; i < week->datas.size() && i < elementList.size(); ++i)
			if (UIBaseAttendanceElement* element = elementList[i].Get())
			{
				element->onClaim = claimHandler;
				element->OnEnter(week->datas[i]);
			}
	}
};

} // namespace Korvo::UI
