#include "game/flow/GameUIRegistry.h"

#include "game/flow/UIArt.h"
#include "game/flow/UICriticalText.h"
#include "game/flow/UIDamageText.h"
#include "game/flow/UIGameResultPopupTemplate.h"
#include "game/flow/UIHealText.h"
#include "game/flow/UIMarkText.h"
#include "game/flow/UIUpgradePopupTemplate.h"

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
