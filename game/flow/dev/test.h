#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Tile.h"
#include "engine/render/Tilemap.h"

/// A developer component: the key A swaps every `before` tile of `map` for `after`.
class test : public Engine::Component
{
public:
	Engine::Ref<Engine::Tilemap> map;
	std::shared_ptr<const Engine::Tile> before;
	std::shared_ptr<const Engine::Tile> after;

protected:
	void Update() override;
};
