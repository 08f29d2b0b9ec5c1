#pragma once

#include "Korvo/Template/BattlePass/ExampleUIBattlePassPopupParam.h"
#include "Korvo/Template/Popups/ExampleUIPopupModel.h"

namespace Korvo::UI
{

/// The model of a battle-pass popup: the battle pass of its record, and whether the player
/// holds the premium track.
class ExampleUIBaseBattlePassPopupModel : public ExampleUIPopupModel<ExampleUIBattlePassPopupParam>
{
public:
	bool isPremium = false;

	/// The battle pass shown; null without a record or battle pass.
	virtual UserData::ExampleUserBaseBattlePassData* BaseData() const = 0;
};

} // namespace Korvo::UI
