#pragma once

#include <memory>
#include <vector>

#include "Korvo/DB/AbilityType.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class AbilityData;

/// A row of the abilities of one kind the hero holds in this run (its slot list), one icon per
/// place in the order taken; a place past the list shows its empty background.
class UIStatus : public Engine::Component
{
public:
	std::vector<Engine::Ref<Engine::Image>> backgrounds;
	std::vector<Engine::Ref<Engine::Image>> abilityImages;
	/// Backgrounds of a stats row, of a skills row, and of a skill at its last level.
	std::shared_ptr<const Engine::Sprite> stat;
	std::shared_ptr<const Engine::Sprite> skill;
	std::shared_ptr<const Engine::Sprite> evo;

	::AbilityType AbilityType() const { return m_abilityType; }

	/// Shows the slot list of a kind: Skill or Stats.
	void Init(::AbilityType type);
	void Refresh();

protected:
	bool WantsUpdates() const override { return false; }

private:
	/// The run's slot list of the row's kind; empty without a run.
	const std::vector<::AbilityData*>& AbilityDatas() const;

	::AbilityType m_abilityType = ::AbilityType::Skill;
};
