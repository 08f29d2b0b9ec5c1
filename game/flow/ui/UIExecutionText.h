#pragma once

#include "game/flow/ui/UIMarkText.h"

/// The mark of an execution.
class UIExecutionText : public UIMarkText
{
};
