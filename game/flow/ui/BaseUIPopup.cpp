/*
 * Asks the UI manager to focus the popup, and does nothing while no manager exists.
 */
#include "game/flow/ui/BaseUIPopup.h"

#include "game/combat/scene/UIManager.h"

void BaseUIPopup::Focus()
{
	if (UIManager* ui = UIManager::Instance())
		ui->FocusSelectable(this);
}
