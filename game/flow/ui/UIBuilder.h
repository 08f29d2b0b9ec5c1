#pragma once

#include "engine/ui/UIBuilder.h"

// The game's screens are built with the engine's widget builder.
using UIBuilder = Engine::UIBuilder;
