#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The HUD's level display: the hero's run level ("LV.{0}") and the experience bar towards the
/// next one. At a level past the last UserLevel row it stays as it was.
class UILevel : public Engine::Component
{
public:
	Engine::Ref<Engine::Image> expGauge;
	Engine::Ref<Engine::Text> level;

protected:
	void Update() override;
};
