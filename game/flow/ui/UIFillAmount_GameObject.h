#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class AbilityData;

/// The level stars of an ability card. An active skill shows its normal levels as stars and its
/// last (evolution) level as one evolution star; any other ability shows one star per level.
/// The star of the level on offer blinks, on real time, while the card is up.
class UIFillAmount_GameObject : public Engine::Component
{
public:
	/// The level a card's ability row has this type in is an active skill's level.
	static constexpr std::string_view kActiveSkillType = "ActiveSkill";

	/// The star places, as many as the most levels an ability has.
	std::vector<Engine::Ref<Engine::GameObject>> backgrounds;
	/// The lit star of each place.
	std::vector<Engine::Ref<Engine::Image>> faces;
	/// The star pictures, which take the normal or the evolution star and blink.
	std::vector<Engine::Ref<Engine::Image>> images;
	std::shared_ptr<const Engine::Sprite> evoStar;
	std::shared_ptr<const Engine::Sprite> normalStar;

	/// The record shown; null when none is, or the run is gone.
	::AbilityData* AbilityData() const;

	/// Shows as many star places as the ability has levels to show.
	void Init(::AbilityData* record);
	/// Lights the stars up to the level on offer, and blinks the last one lit.
	void Refresh(int nextLevel);

	/// Star places shown for an ability: an active skill's evolution pick shows 1, its other
	/// picks its maximum level - 1; any other ability its maximum level.
	static int PlaceCount(const ::AbilityData& record);
	/// Stars lit for the level on offer: an active skill's evolution level lights 1.
	static int LitCount(std::string_view abilityKey, int nextLevel);
	/// Whether the level on offer is an active skill's evolution.
	static bool IsEvolution(std::string_view abilityKey, int nextLevel);

protected:
	bool WantsUpdates() const override { return false; }

private:
	void Blink(Engine::Image* image);

	std::string m_key;
	Engine::Tween m_blink;
};
