#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "game/combat/common/Team.h"

/// A HUD counter of one team's kills in this run.
class UILeaderboardElement : public Engine::Component
{
public:
	Team team = Team::Player1;
	Engine::Ref<Engine::Text> killCount;

protected:
	void Update() override;
};
