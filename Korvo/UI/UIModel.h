#pragma once

#include "Korvo/States/IModel.h"

/// An empty model for screen sub-states to derive from.
class UIModel : public IModel
{
public:
	void OnEnter() override {}
	void OnExit() override {}
};
