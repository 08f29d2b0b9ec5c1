#pragma once

#include "Korvo/Template/Popups/ExampleUIPopupParam.h"

namespace Korvo::UI
{

/// The record of the network check (locked until the device is online and the player confirms).
class ExampleUINetworkCheckPopupParam : public ExampleUIPopupParam<ExampleUINetworkCheckPopupParam>
{
public:
	static constexpr const char* kTemplateName = "TemplateUINetworkCheckPopup";
	static constexpr bool kLockClose = true;
};

} // namespace Korvo::UI
