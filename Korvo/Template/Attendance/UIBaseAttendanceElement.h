#pragma once

#include <memory>

#include "Korvo/Template/UserData/ExampleUserAttendanceData.h"
#include "engine/Component.h"

namespace Korvo::UI
{

/// A cell of the attendance popup, showing one day.
class UIBaseAttendanceElement : public Engine::Component
{
public:
	virtual void OnEnter(std::shared_ptr<UserData::ExampleUserAttendanceData> /*day*/) {}

protected:
	bool WantsUpdates() const override { return false; }
};

} // namespace Korvo::UI
