// Korvo/Template/BattlePass: the battle-pass popup.
#pragma once

#include "Korvo/Template/BattlePass/ExampleUIBaseBattlePassPopupState.h"
#include "Korvo/Template/BattlePass/ExampleUIBattlePassPopupModel.h"
#include "Korvo/Template/BattlePass/ExampleUIBattlePassPopupView.h"

namespace Korvo::UI
{

/// The popup state of the template battle pass. It opens with the record of the message, or a
/// fresh one, showing the user data's battle pass when the record names none. A claim of the
/// next tier of a track marks it claimed, saves, and opens the reward popup, which grants the
/// reward when it closes; a claim of any other tier is ignored.
class ExampleUIBattlePassPopupState
    : public ExampleUIBaseBattlePassPopupState<ExampleUIBattlePassPopupModel, ExampleUIBattlePassPopupView>
{
public:
	void OnEvent(EventMessage& msg) override;

protected:
	void OnEnterModel() override;
};

} // namespace Korvo::UI
