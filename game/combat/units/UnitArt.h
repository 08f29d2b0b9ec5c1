#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

/// The units' pictures, drawn in code on first use as the atlas "Units": one body per unit
/// template (named after it: "Hero_Gunner", "Monster_Normal_001", ...), the hero's gun
/// ("Hero_Gunner_Weapon", barrel along +x, pivot at the grip), the ground shadow ("Unit_Shadow"),
/// the team ring under every unit ("Unit_Ring", white, tinted by the template) and the hero's
/// attack-range circle ("Unit_Range", radius 1). Bodies face left, as the units do unmirrored;
/// they are one world unit across and the templates scale them.
class UnitArt
{
public:
	/// The sprite of that name; null, logged, for a name the atlas does not draw.
	static std::shared_ptr<const Engine::Sprite> Get(std::string_view name);
};
