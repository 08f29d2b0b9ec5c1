#pragma once

#include "Korvo/Template/BattlePass/ExampleUIBaseBattlePassPopupView.h"

namespace Korvo::UI
{

/// The template battle-pass popup's view.
class ExampleUIBattlePassPopupView : public ExampleUIBaseBattlePassPopupView
{
};

} // namespace Korvo::UI
