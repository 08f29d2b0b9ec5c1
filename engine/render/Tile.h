#pragma once

#include <memory>

#include "engine/ScriptableObject.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace Engine
{

/// One kind of cell of a tile map: the sprite it shows and its tint.
class Tile : public ScriptableObject
{
public:
	std::shared_ptr<const Sprite> sprite;
	Color color = Color::White();
};

} // namespace Engine
