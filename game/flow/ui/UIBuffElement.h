#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class BuffData;

/// One buff of the buff row: its icon, filled by the time it has left. Init takes no buff yet,
/// so the game's row shows none.
class UIBuffElement : public Engine::Component
{
public:
	Engine::Ref<Engine::Image> iconFill;
	Engine::Ref<Engine::Image> icon;
	/// The buff shown, or null; it belongs to its holder's buff status.
	const BuffData* buffData = nullptr;
	std::shared_ptr<const Engine::Sprite> berserk;
	std::shared_ptr<const Engine::Sprite> cloak;

	void Init() {}

protected:
	void Update() override;
};
