#pragma once

#include "Korvo/Template/ExampleUIBaseBattlePassPopupView.h"

namespace Korvo::UI
{

/// The template battle-pass popup's view.
class ExampleUIBattlePassPopupView : public ExampleUIBaseBattlePassPopupView
{
};

} // namespace Korvo::UI
