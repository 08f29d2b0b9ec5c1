/*
 * Draws the run's slot list of one kind as a row of icons. Init picks the kind and Refresh redraws
 * the row from the list as it stands; nothing here calls Refresh when the list changes, so the
 * caller must.
 */
#include "game/flow/ui/UIStatus.h"

#include "Korvo/Util/Util.h"
#include "game/combat/scene/ResourceManager.h"
#include "game/combat/skills/AbilityData.h"
#include "game/flow/run/GameManager.h"

void UIStatus::Init(::AbilityType type)
{
	m_abilityType = type;
	Refresh();
}

const std::vector<::AbilityData*>& UIStatus::AbilityDatas() const
{
	// Static because the function returns a reference, which must outlive the call.
	static const std::vector<::AbilityData*> none;
	GameManager* manager = GameManager::Instance();
	return manager ? manager->GetStatusAbilityDatas(m_abilityType) : none;
}

void UIStatus::Refresh()
{
	// GetStatusAbilityDatas reports a kind without slots; its row stays empty.
	const std::vector<::AbilityData*>& held = AbilityDatas();
	const auto& kind = m_abilityType == ::AbilityType::Skill ? skill : stat;
	// Backgrounds go back to their kind first, so an evo sprite from an earlier Refresh does not
	// linger; the loop below then sets evo for maxed skills.
	for (const auto& background : backgrounds)
		if (background)
			background->sprite = kind;
	for (int i = 0; i < static_cast<int>(abilityImages.size()); ++i)
	{
		Engine::Image* icon = abilityImages[i].Get();
		if (!icon)
			continue;
		const bool shown = !Korvo::Util::OutOfRange(i, held);
		icon->GetGameObject()->SetActive(shown);
		if (!shown)
			continue;
		const ::AbilityData* record = held[i];
		if (i < static_cast<int>(backgrounds.size()) && backgrounds[i] && record->IsMaxLevel() &&
		    m_abilityType == ::AbilityType::Skill)
			backgrounds[i]->sprite = evo;
		const auto* level = record->TableAbilityLevelData();
		icon->sprite = level ? ResourceManager::GetSprite(level->icon()) : nullptr;
	}
}
