#pragma once

/// A trigger condition of a skill: told when its kind of event happens, asked whether the skill
/// may fire, and reset when it does.
class IConditionals
{
public:
	virtual ~IConditionals() = default;

	virtual bool IsOk() = 0;
	virtual void Reset() = 0;
	virtual void Update() = 0;
};
