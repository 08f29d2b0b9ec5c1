#pragma once

#include "Korvo/Template/BattlePass/ExampleUIBaseBattlePassPopupModel.h"

namespace Korvo::UI
{

/// The model of the template battle-pass popup.
class ExampleUIBattlePassPopupModel : public ExampleUIBaseBattlePassPopupModel
{
public:
	UserData::ExampleUserBaseBattlePassData* BaseData() const override { return Data(); }
	UserData::ExampleUserBattlePassData* Data() const { return Param() ? Param()->Data.get() : nullptr; }
};

} // namespace Korvo::UI
