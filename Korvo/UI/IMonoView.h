#pragma once

#include "engine/Component.h"

/// A scene component that shows a state's model: IMonoView<TModel> is told the model when its
/// state is entered and when it is left. IMonoView<> is the plain view, told only of the entry.
template <typename TModel = void> class IMonoView : public Engine::Component
{
public:
	virtual void OnEnter(TModel& model) = 0;
	virtual void OnExit() {}
};

template <> class IMonoView<void> : public Engine::Component
{
public:
	virtual void OnEnter() = 0;
};
