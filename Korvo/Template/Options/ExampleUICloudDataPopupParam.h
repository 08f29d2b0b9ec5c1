#pragma once

#include <memory>

#include "Korvo/Template/Options/CloudPopupType.h"
#include "Korvo/Template/Popups/ExampleUIPopupParam.h"

namespace Korvo::UserData
{
class ExampleUserDatas;
}

namespace Korvo::UI
{

/// The record of the cloud save and load confirmation: which of the two it asks, and the cloud
/// copy to compare with (none when there is none). Both are reset at every Create, so a record
/// from the pool never shows the cloud copy of an earlier opening.
class ExampleUICloudDataPopupParam : public ExampleUIPopupParam<ExampleUICloudDataPopupParam>
{
public:
	static constexpr const char* kTemplateName = "TamplateUICloudDataPopup";
	static constexpr bool kLockClose = false;

	CloudPopupType popupType = CloudPopupType::Save;
	std::shared_ptr<UserData::ExampleUserDatas> cloudUserDatas;

	using UIBasePopupParam<ExampleUICloudDataPopupParam>::Create;
	static std::shared_ptr<ExampleUICloudDataPopupParam> Create(CloudPopupType type)
	{
		auto record = Create();
		record->popupType = type;
		return record;
	}

protected:
	void OnInitialize() override
	{
		popupType = CloudPopupType::Save;
		cloudUserDatas = nullptr;
	}
};

} // namespace Korvo::UI
