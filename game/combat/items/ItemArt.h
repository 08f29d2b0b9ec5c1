#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

/// The drop items' pictures, drawn in code on first use as the atlas "Items", one per item
/// template and named after it: three experience gems growing in size and worth
/// ("Item_Exp_Small" blue, "Item_Exp_Medium" green, "Item_Exp_Large" violet) and the boss's chest
/// ("Item_Chest"). Each is centred on its middle and at most 0.64 world units across; the ground
/// glow under them is "Item_Glow".
class ItemArt
{
public:
	/// The sprite of that name; null, logged, for a name the atlas does not draw.
	static std::shared_ptr<const Engine::Sprite> Get(std::string_view name);
};
