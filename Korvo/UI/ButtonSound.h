#pragma once

#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Korvo
{

/// The hook a button carries for its click sound; it plays nothing itself, a sound binding derives from it.
class ButtonSound : public Engine::Component, public Engine::PointerClickHandler
{
public:
	void OnPointerClick(Engine::PointerEventData& /*event*/) override {}

	static void RegisterType();

protected:
	bool WantsUpdates() const override { return false; }
};

} // namespace Korvo
