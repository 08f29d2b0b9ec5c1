#pragma once

/// The model of a state's view: told when its state is entered and left.
class IModel
{
public:
	virtual ~IModel() = default;
	virtual void OnEnter() = 0;
	virtual void OnExit() = 0;
};
