#pragma once

#include "Korvo/States/IModel.h"

/// An empty model for game sub-states to derive from.
class GameModel : public IModel
{
public:
	void OnEnter() override {}
	void OnExit() override {}
};
