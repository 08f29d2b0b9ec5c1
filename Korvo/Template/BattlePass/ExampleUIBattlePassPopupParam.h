#pragma once

#include <memory>

#include "Korvo/Template/Popups/ExampleUIPopupParam.h"
#include "Korvo/Template/UserData/ExampleUserBattlePassData.h"

namespace Korvo::UI
{

/// The record of the battle-pass popup: the battle pass it shows (none until Create names one).
class ExampleUIBattlePassPopupParam : public ExampleUIPopupParam<ExampleUIBattlePassPopupParam>
{
public:
	static constexpr const char* kTemplateName = "TemplateUIBattlePassPopup";
	static constexpr bool kLockClose = false;

	std::shared_ptr<UserData::ExampleUserBattlePassData> Data;

	using UIBasePopupParam<ExampleUIBattlePassPopupParam>::Create;
	static std::shared_ptr<ExampleUIBattlePassPopupParam> Create(
	    std::shared_ptr<UserData::ExampleUserBattlePassData> data)
	{
		auto record = Create();
		record->Data = std::move(data);
		return record;
	}

protected:
	/// A record from the pool never shows the battle pass of its last opening.
	void OnInitialize() override { Data = nullptr; }
};

} // namespace Korvo::UI
