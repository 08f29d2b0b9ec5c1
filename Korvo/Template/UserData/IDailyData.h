#pragma once

namespace Korvo::UserData
{

/// A record that changes when a new day begins (whoever decides that).
class IDailyData
{
public:
	virtual ~IDailyData() = default;
	virtual void OnNewDay() = 0;
};

} // namespace Korvo::UserData
