#pragma once

#include "game/flow/ui/UIMarkText.h"

/// The mark of a blow that a hidden or invincible unit ignored.
class UIInvincibleText : public UIMarkText
{
};
