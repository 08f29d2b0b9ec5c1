/*
 * Picks a card's panel sprite from the ability's table row and level.
 */
#include "game/flow/ui/UIAbilityChoiceElement.h"

#include "game/combat/skills/AbilityData.h"

void UIAbilityChoiceElement::ShowKind(const ::AbilityData& record)
{
	if (panel)
		panel->sprite = PanelSprite(record);
}

const std::shared_ptr<const Engine::Sprite>& UIAbilityChoiceElement::PanelSprite(const ::AbilityData& record) const
{
	const auto* row = record.TableAbilityData();
	// The kind is tested first, so a stats record gets the stats panel even at an evolution level;
	// a record without a row is judged by level alone.
	if (row && row->type() == AbilityType::Stats)
		return statSprite;
	return record.IsEvoLevel() ? evoSprite : skillSprite;
}
