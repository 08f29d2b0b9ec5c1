#pragma once

#include <memory>

#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/flow/ui/UISpecialAbilityChoiceElement.h"

/// One card of the ability choice: the special choice's card with a panel by kind (stats,
/// skill, or a skill's evolution).
class UIAbilityChoiceElement : public UISpecialAbilityChoiceElement
{
public:
	Engine::Ref<Engine::Image> panel;
	std::shared_ptr<const Engine::Sprite> statSprite;
	std::shared_ptr<const Engine::Sprite> skillSprite;
	std::shared_ptr<const Engine::Sprite> evoSprite;

protected:
	void ShowKind(const ::AbilityData& record) override;

private:
	const std::shared_ptr<const Engine::Sprite>& PanelSprite(const ::AbilityData& record) const;
};
