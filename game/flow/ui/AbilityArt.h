#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

/// The pictures of the ability screens, drawn in code as the atlas "AbilityArt": one icon per
/// ability level icon of the design data ("Icon_Skill_101" ... "Icon_Stat_207"), the card panels
/// by kind, the level stars and the held-ability slots. The game scene lists the atlas, so the
/// icons are found by name through ResourceManager like any other sprite.
class AbilityArt
{
public:
	static constexpr std::string_view kAtlasName = "AbilityArt";

	// Card panels (sliced).
	static constexpr std::string_view kStatPanel = "AbilityCard_Stat";
	static constexpr std::string_view kSkillPanel = "AbilityCard_Skill";
	static constexpr std::string_view kEvoPanel = "AbilityCard_Evo";
	// Level stars: an empty place, a normal star and the evolution star.
	static constexpr std::string_view kStarSlot = "AbilityStar_Slot";
	static constexpr std::string_view kNormalStar = "AbilityStar_Normal";
	static constexpr std::string_view kEvoStar = "AbilityStar_Evo";
	// Backgrounds of the held-ability rows.
	static constexpr std::string_view kStatSlot = "AbilitySlot_Stat";
	static constexpr std::string_view kSkillSlot = "AbilitySlot_Skill";
	static constexpr std::string_view kEvoSlot = "AbilitySlot_Evo";
	/// The reroll button (sliced).
	static constexpr std::string_view kButton = "AbilityButton";

	/// Draws and registers the atlas once per process.
	static void Register();
	/// A sprite of the atlas; null, logged, for a name it does not draw.
	static std::shared_ptr<const Engine::Sprite> Get(std::string_view name);
};
