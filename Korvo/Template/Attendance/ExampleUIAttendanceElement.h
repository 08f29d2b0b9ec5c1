#pragma once

#include <memory>

#include "Korvo/Template/Attendance/UIBaseAttendanceElement.h"
#include "Korvo/Template/Rewards/ExampleUIRewardElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace Korvo::UI
{

/// The template attendance cell: the day's number and reward, a mark once it is claimed and a
/// highlight while it is the day to claim; a click asks to claim it ("OnRewardAttendance").
class ExampleUIAttendanceElement : public UIBaseAttendanceElement
{
public:
	static constexpr const char* OnRewardAttendance = "OnRewardAttendance";

	std::shared_ptr<UserData::ExampleUserAttendanceData> data;
	Engine::Ref<Engine::GameObject> goDone;
	Engine::Ref<Engine::GameObject> goToday;
	Engine::Ref<Engine::Text> textDay;
	Engine::Ref<ExampleUIRewardElement> rewardElement;

	/// Keeps the day and shows it.
	void OnEnter(std::shared_ptr<UserData::ExampleUserAttendanceData> day) override;
	void OnRefresh();
	void OnRewardClick();
};

} // namespace Korvo::UI
