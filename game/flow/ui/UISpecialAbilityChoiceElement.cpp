/*
 * Fills one card with the level after the record's current one and, on a click, broadcasts the
 * card's place and its record. Init keeps the key rather than the record, and AbilityData looks it
 * up again at click time.
 */
#include "game/flow/ui/UISpecialAbilityChoiceElement.h"

#include "game/combat/scene/ResourceManager.h"
#include "game/combat/skills/AbilityData.h"
#include "game/flow/run/ChooseAbility.h"
#include "game/flow/run/EventManager.h"
#include "game/flow/run/GameManager.h"

::AbilityData* UISpecialAbilityChoiceElement::AbilityData() const
{
	GameManager* manager = GameManager::Instance();
	return manager && !m_key.empty() ? manager->GetAbilityData(m_key) : nullptr;
}

void UISpecialAbilityChoiceElement::Init(::AbilityData* record, int index, int count)
{
	m_key = record ? record->Key : std::string();
	m_index = index;
	m_count = count;
	// A record at level 2 offers the row of level 3; without such a row the icon and texts are
	// emptied and the stars get level 0.
	m_levelRow = record ? record->GetTableAbilityLevelData(record->Level + 1) : nullptr;
	if (abilityIcon)
		abilityIcon->sprite = m_levelRow ? ResourceManager::GetSprite(m_levelRow->icon()) : nullptr;
	if (abilityName)
		abilityName->SetText(m_levelRow ? m_levelRow->name() : std::string());
	if (abilityDesc)
		abilityDesc->SetText(m_levelRow ? m_levelRow->description() : std::string());
	if (record)
		ShowKind(*record);
	if (UIFillAmount)
	{
		UIFillAmount->Init(record);
		UIFillAmount->Refresh(m_levelRow ? m_levelRow->level() : 0);
	}
}

void UISpecialAbilityChoiceElement::OnSelectClick()
{
	ChooseAbility message;
	message.selectedIndex = m_index;
	message.selecableCount = m_count;
	message.abilityData = AbilityData();
	EventManager::Broadcast(message);
}
