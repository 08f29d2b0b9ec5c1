#pragma once

#include "Korvo/Template/Demo/BaseGameSampleState.h"

namespace Korvo::Demo
{

/// The demo's running game phase; the demo stays in it for the life of the application. The
/// screens do the work.
class GameSampleRunState : public BaseGameSampleState
{
};

} // namespace Korvo::Demo
