/*
 * Defines Focus with an empty body, so this version does nothing.
 */
#include "game/flow/BaseUIPopup.h"

void BaseUIPopup::Focus()
{
}
