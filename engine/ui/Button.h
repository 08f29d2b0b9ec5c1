#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine
{

/// A widget that runs `onClick` when clicked while interactable.
class Button : public Selectable, public PointerClickHandler
{
public:
	UIEvent<> onClick;

	void OnPointerClick(PointerEventData& event) override;
};

} // namespace Engine
