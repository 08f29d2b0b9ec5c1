#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/flow/ui/UIBuffElement.h"

/// A row of buff icons; nothing fills it yet.
class UIBuff : public Engine::Component
{
public:
	std::vector<Engine::Ref<UIBuffElement>> uiElements;

protected:
	bool WantsUpdates() const override { return false; }
};
