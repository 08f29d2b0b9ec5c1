#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"

class BaseUIPopup;

/// A routine wait that holds while its popup still exists: `co_await popup->WaitForCloseOperation();`
/// goes on in the first frame after the one in which the popup was closed (its object is torn
/// down at the end of that frame). A popup that is gone already does not hold it up.
class PopupYieldInstruction : public Engine::WaitFor
{
public:
	explicit PopupYieldInstruction(BaseUIPopup* popup);

	/// The popup waited for; null once it is gone.
	Engine::Ref<BaseUIPopup> Popup;
};
