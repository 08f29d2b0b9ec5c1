#pragma once

#include <memory>
#include <string>

#include "Korvo/States/BaseGameState.h"
#include "Korvo/States/BaseGameSubState.h"
#include "Korvo/States/StateManager.h"

namespace Korvo
{

/// The framework's game phases: one main state at a time (a BaseGameState, no rollback) and
/// any number of side-by-side sub-states (BaseGameSubState<>, such as SceneLoadState). A message
/// goes to the main state, then to the sub-states in list order; sub-states added at once during
/// the delivery hear it too. Only the demo drives it; the game never does.
class GameStateManager : public StateManager<GameStateManager, BaseGameState, BaseGameSubState<>, false>
{
public:
	/// The main current state when it is a BaseGameState.
	std::shared_ptr<BaseGameState> GetCurrentState() const { return MainState(); }

	/// Delivers without returning the message to the pool, and returns it (see SendDontRemove).
	static std::shared_ptr<EventMessage> SendEventMessageDontRemove(std::string msg, EventParamPtr ps)
	{
		return SendDontRemove(std::move(msg), std::move(ps));
	}

protected:
	void Deliver(EventMessage& msg) override;
};

} // namespace Korvo
