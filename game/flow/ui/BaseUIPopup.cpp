#include "game/flow/BaseUIPopup.h"

#include "game/combat/UIManager.h"

void BaseUIPopup::Focus()
{
	if (UIManager* ui = UIManager::Instance())
		ui->FocusSelectable(this);
}
