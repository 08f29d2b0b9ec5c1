/*
 * Marks the click used, then runs `onClick`, unless not interactable.
 */
#include "engine/ui/Button.h"

namespace Engine
{

void Button::OnPointerClick(PointerEventData& event)
{
	if (!IsInteractable())
		return;
	event.used = true;
	onClick.Invoke();
}

} // namespace Engine
