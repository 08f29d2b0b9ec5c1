#pragma once

#include "game/flow/UIMarkText.h"

/// The mark of an execution.
class UIExecutionText : public UIMarkText
{
};
