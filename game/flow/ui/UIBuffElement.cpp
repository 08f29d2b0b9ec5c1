/*
 * Sets the icon's fill to time / maxTime each update, or 0 without a positive maxTime.
 */
#include "game/flow/ui/UIBuffElement.h"

#include "game/combat/buffs/BuffData.h"

void UIBuffElement::Update()
{
	if (buffData && iconFill)
		iconFill->fillAmount = buffData->maxTime > 0.0f ? buffData->time / buffData->maxTime : 0.0f;
}
