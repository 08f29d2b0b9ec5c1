#include "game/flow/PopupYieldInstruction.h"

#include "game/flow/BaseUIPopup.h"

PopupYieldInstruction::PopupYieldInstruction(BaseUIPopup* popup)
    : Engine::WaitFor(Engine::WaitDestroyed(Engine::Ref<BaseUIPopup>(popup))), Popup(popup)
{
}
