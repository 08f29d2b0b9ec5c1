#pragma once

#include "Korvo/Template/Demo/BaseGameSampleState.h"

namespace Korvo::Demo
{

/// The demo's first game phase. The demo boots in the scene that holds its boot component, so
/// the phase moves straight on to GameSampleRunState and asks the screens to get ready.
class GameSampleReadyState : public BaseGameSampleState
{
public:
	/// Whether the phase would load the demo scene first; handing parameters over (which the
	/// machine does before every entry) clears it, so the demo never reloads its own scene.
	bool IsSceneLoad = true;

	void SetParams(EventParamPtr stateParams) override;
	void OnEnter() override;
};

} // namespace Korvo::Demo
