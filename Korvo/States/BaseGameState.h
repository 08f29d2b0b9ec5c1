#pragma once

#include "Korvo/States/ManagedState.h"

namespace Korvo
{

class GameStateManager;

/// A main game phase of GameStateManager: one runs at a time. Remove and
/// RemoveStateImmediately do nothing here (the main machine has no removal); move on with
/// SetNextState instead.
class BaseGameState : public ManagedState<GameStateManager>
{
public:
	virtual bool IsCreateUnit() const { return false; }
};

} // namespace Korvo
