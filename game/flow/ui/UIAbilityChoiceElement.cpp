#include "game/flow/ui/UIAbilityChoiceElement.h"

#include "Korvo/Util/Util.h"
#include "engine/GameObject.h"
#include "game/combat/scene/ResourceManager.h"
#include "game/combat/skills/AbilityData.h"
#include "game/flow/run/ChooseAbility.h"
#include "game/flow/run/EventManager.h"
#include "game/flow/run/GameManager.h"

::AbilityData* UIAbilityChoiceElement::AbilityData() const
{
	GameManager* manager = GameManager::Instance();
	return manager && !m_key.empty() ? manager->GetAbilityData(m_key) : nullptr;
}

void UIAbilityChoiceElement::Init(::AbilityData* record, int index, int count)
{
	m_key = record ? record->Key : std::string();
	m_index = index;
	m_count = count;
	m_levelRow = record ? record->GetTableAbilityLevelData(record->Level + 1) : nullptr;
	if (abilityIcon)
		abilityIcon->sprite = m_levelRow ? ResourceManager::GetSprite(m_levelRow->icon()) : nullptr;
	if (abilityName)
		abilityName->SetText(m_levelRow ? m_levelRow->name() : std::string());
	if (abilityDesc)
		abilityDesc->SetText(m_levelRow ? m_levelRow->description() : std::string());
	if (panel && record)
		panel->sprite = PanelSprite(*record);
	if (UIFillAmount)
	{
		UIFillAmount->Init(record);
		UIFillAmount->Refresh(m_levelRow ? m_levelRow->level() : 0);
	}
}

const std::shared_ptr<const Engine::Sprite>& UIAbilityChoiceElement::PanelSprite(const ::AbilityData& record) const
{
	const auto* row = record.TableAbilityData();
	if (row && row->type() == AbilityType::Stats)
		return statSprite;
	return record.IsEvoLevel() ? evoSprite : skillSprite;
}

void UIAbilityChoiceElement::OnSelectClick()
{
	ChooseAbility message;
	message.selectedIndex = m_index;
	message.selecableCount = m_count;
	message.abilityData = AbilityData();
	EventManager::Broadcast(message);
}

void UIAbilityChoiceElement::InitAll(const std::vector<Engine::Ref<UIAbilityChoiceElement>>& slots,
                                     const std::vector<::AbilityData*>* cards)
{
	const int count = cards ? static_cast<int>(cards->size()) : 0;
	for (int i = 0; i < static_cast<int>(slots.size()); ++i)
	{
		UIAbilityChoiceElement* slot = slots[i].Get();
		if (!slot)
			continue;
		const bool shown = !Korvo::Util::OutOfRange(i, cards);
		slot->GetGameObject()->SetActive(shown);
		if (shown)
			slot->Init((*cards)[i], i, count);
	}
}
