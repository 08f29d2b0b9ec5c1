#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Korvo/DB/TableAbilityLevelData.h"
#include "Korvo/Util/Util.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/ui/UIFillAmount_GameObject.h"

class AbilityData;

/// One card of the special ability choice: the icon, name and description of the level on
/// offer and its stars. Its button calls OnSelectClick, which tells the popup through a
/// ChooseAbility message. The ability choice's own card adds a panel by kind.
class UISpecialAbilityChoiceElement : public Engine::Component
{
public:
	Engine::Ref<Engine::Image> abilityIcon;
	Engine::Ref<Engine::Text> abilityName;
	Engine::Ref<Engine::Text> abilityDesc;
	Engine::Ref<UIFillAmount_GameObject> UIFillAmount;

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
	template <typename Element>
	static void InitAll(const std::vector<Engine::Ref<Element>>& slots, const std::vector<::AbilityData*>* cards)
	{
		const int count = cards ? static_cast<int>(cards->size()) : 0;
		for (int i = 0; i < static_cast<int>(slots.size()); ++i)
			if (Element* slot = slots[static_cast<size_t>(i)].Get())
			{
				const bool shown = !Korvo::Util::OutOfRange(i, cards);
				slot->GetGameObject()->SetActive(shown);
				if (shown)
					slot->Init((*cards)[static_cast<size_t>(i)], i, count);
			}
	}

protected:
	bool WantsUpdates() const override { return false; }
	/// Shows what kind of ability is on offer; this card shows it by its icon alone.
	virtual void ShowKind(const ::AbilityData& /*record*/) {}

private:
	/// The record is looked up by key whenever it is used, so a card never holds on to the
	/// records of a run that was torn down.
	std::string m_key;
	const Korvo::Table::TableAbilityLevelData* m_levelRow = nullptr;
	int m_index = 0;
	int m_count = 0;
};
