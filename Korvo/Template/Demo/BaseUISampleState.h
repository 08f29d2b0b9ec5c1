#pragma once

#include "Korvo/UI/BaseUIState.h"

namespace Korvo::Demo
{

/// A main screen of the demo.
class BaseUISampleState : public BaseUIState
{
};

} // namespace Korvo::Demo
