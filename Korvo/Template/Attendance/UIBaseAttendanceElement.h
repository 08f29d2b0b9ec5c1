#pragma once

#include <functional>
#include <memory>

#include "Korvo/Template/UserData/ExampleUserAttendanceData.h"
#include "engine/Component.h"

namespace Korvo::UI
{

/// A cell of the attendance popup, showing one day.
class UIBaseAttendanceElement : public Engine::Component
{
public:
	using ClaimHandler = std::function<void(std::shared_ptr<UserData::ExampleUserAttendanceData>)>;

	/// Who claims the day on a click; when none, the cell asks the screen's popup state through
	/// the message "OnRewardAttendance". A popup opened without the screen states sets its own.
	ClaimHandler onClaim;

	virtual void OnEnter(std::shared_ptr<UserData::ExampleUserAttendanceData> /*day*/) {}

protected:
	bool WantsUpdates() const override { return false; }
};

} // namespace Korvo::UI
