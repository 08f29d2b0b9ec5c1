/*
 * Gathers the registrations of the floating text types, popup templates and icon atlas in one
 * call, so that a new piece of the game screens has one place to be added.
 */
#include "game/flow/ui/GameUIRegistry.h"

#include "game/flow/ui/UIArt.h"
#include "game/flow/ui/UICriticalText.h"
#include "game/flow/ui/UIDamageText.h"
#include "game/flow/ui/UIGameResultPopupTemplate.h"
#include "game/flow/ui/UIHealText.h"
#include "game/flow/ui/UIMarkText.h"
#include "game/flow/ui/UIUpgradePopupTemplate.h"

void GameUIRegistry::Register()
{
	UIDamageText::RegisterType();
	UICriticalText::RegisterType();
	UIMarkText::RegisterType();
	UIHealText::RegisterType();
	UIGameResultPopupTemplate::Register();
	UIUpgradePopupTemplate::Register();
	UIArt::Register();
}
