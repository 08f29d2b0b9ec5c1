#pragma once

/// An entry of the user data that has work to do when a new day begins.
class IDay
{
public:
	virtual ~IDay() = default;

	virtual void StartDay() = 0;
};
