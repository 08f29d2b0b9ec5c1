#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The HUD's kill goal of the current room: the hero side's kills in the room against the
/// room's `endKillCount`, as a bar and "{kills}/{goal}"; kills past the goal show as the goal.
class UIGoal : public Engine::Component
{
public:
	Engine::Ref<Engine::Image> expGauge;
	Engine::Ref<Engine::Text> level;

protected:
	void Update() override;
};
