/*
 * On entry, after the base class has done its part, queues GameSampleRunState without parameters
 * as the next game state and sets UISampleReadyState as the next UI state.
 */
#include "Korvo/Template/Demo/GameSampleReadyState.h"

#include "Korvo/States/GameStateManager.h"
#include "Korvo/Template/Demo/GameSampleRunState.h"
#include "Korvo/Template/Demo/UISampleReadyState.h"
#include "Korvo/UI/UIStateManager.h"

namespace Korvo::Demo
{

void GameSampleReadyState::SetParams(EventParamPtr stateParams)
{
	BaseGameSampleState::SetParams(std::move(stateParams));
	IsSceneLoad = false;
}

void GameSampleReadyState::OnEnter()
{
	BaseGameSampleState::OnEnter();
	SetNextStateImmediately(StateClass::Of<GameSampleRunState>(), nullptr);
	UIStateManager::Instance()->SetNextState<UISampleReadyState>();
}

} // namespace Korvo::Demo
