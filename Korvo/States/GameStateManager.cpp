#include "Korvo/States/GameStateManager.h"

namespace Korvo
{

void GameStateManager::Deliver(EventMessage& msg)
{
	if (std::shared_ptr<BaseGameState> main = GetCurrentState())
		main->OnEvent(msg);
	// Read the list again at every step: a sub-state added at once meanwhile hears the message too.
	const auto& current = SubFSM()->CurrentStates();
	for (size_t i = 0; i < current.size(); ++i)
		if (auto sub = std::dynamic_pointer_cast<BaseGameSubState<>>(current[i]))
			sub->OnEvent(msg);
}

} // namespace Korvo
