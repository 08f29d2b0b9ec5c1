#pragma once

#include "game/flow/analytics/MilestoneSession.h"

/// On the game object in the device's first game: sends "FIRST_PLAY_TIME" as the game's screen
/// time passes each milestone. Once a second game has started it does nothing.
class GameSession : public MilestoneSession
{
protected:
	void Update() override;
};
