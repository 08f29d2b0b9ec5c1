/*
 * Builds the wait on the popup's destruction, so closing needs no separate signal.
 */
#include "game/flow/ui/PopupYieldInstruction.h"

#include "game/flow/ui/BaseUIPopup.h"

PopupYieldInstruction::PopupYieldInstruction(BaseUIPopup* popup)
    : Engine::WaitFor(Engine::WaitDestroyed(Engine::Ref<BaseUIPopup>(popup))), Popup(popup)
{
}
