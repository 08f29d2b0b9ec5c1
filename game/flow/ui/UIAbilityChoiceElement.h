#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Korvo/DB/TableAbilityLevelData.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/ui/UIFillAmount_GameObject.h"

class AbilityData;

/// One ability card: the icon, name and description of the level on offer, its stars, and a
/// panel by kind (stats, skill, or a skill's evolution). Its button calls OnSelectClick, which
/// tells the popup through a ChooseAbility message. The special choice's cards have no panel.
class UIAbilityChoiceElement : public Engine::Component
{
public:
	Engine::Ref<Engine::Image> abilityIcon;
	Engine::Ref<Engine::Image> panel;
	Engine::Ref<Engine::Text> abilityName;
	Engine::Ref<Engine::Text> abilityDesc;
	Engine::Ref<UIFillAmount_GameObject> UIFillAmount;
	std::shared_ptr<const Engine::Sprite> statSprite;
	std::shared_ptr<const Engine::Sprite> skillSprite;
	std::shared_ptr<const Engine::Sprite> evoSprite;

	/// The run's record on offer; null when none is, or the run is gone.
	::AbilityData* AbilityData() const;
	/// The AbilityLevel row of the level on offer; null when none is.
	const Korvo::Table::TableAbilityLevelData* TableAbilityLevelData() const { return m_levelRow; }
	/// The card's position among those offered, from 0, and how many were offered.
	int Index() const { return m_index; }
	int Count() const { return m_count; }

	/// Shows the next level of `record` as card `index` of `count`.
	void Init(::AbilityData* record, int index, int count);
	/// Sends the card's choice.
	void OnSelectClick();

	/// Shows the cards in the card slots in order and hides the slots past them (all of them
	/// without a list).
	static void InitAll(const std::vector<Engine::Ref<UIAbilityChoiceElement>>& slots,
	                    const std::vector<::AbilityData*>* cards);

protected:
	bool WantsUpdates() const override { return false; }

private:
	const std::shared_ptr<const Engine::Sprite>& PanelSprite(const ::AbilityData& record) const;

	/// The record is looked up by key whenever it is used, so a card never holds on to the
	/// records of a run that was torn down.
	std::string m_key;
	const Korvo::Table::TableAbilityLevelData* m_levelRow = nullptr;
	int m_index = 0;
	int m_count = 0;
};
