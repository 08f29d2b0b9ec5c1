#pragma once

#include "engine/Component.h"

/// Marks a selectable that the UI's focus may rest on; it holds and does nothing.
class UISelectableFocus : public Engine::Component
{
protected:
	bool WantsUpdates() const override { return false; }
};
