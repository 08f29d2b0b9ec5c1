#pragma once

#include "Korvo/BaseUIState.h"

namespace Korvo::Demo
{

/// A main screen of the demo.
class BaseUISampleState : public BaseUIState
{
};

} // namespace Korvo::Demo
