#pragma once

#include "Korvo/Template/Popups/ExampleUIPopupParam.h"

namespace Korvo::UI
{

/// The record of the rating request.
class ExampleUIRatingUsPopupParam : public ExampleUIPopupParam<ExampleUIRatingUsPopupParam>
{
public:
	static constexpr const char* kTemplateName = "TemplateUIRatingUsPopup";
	static constexpr bool kLockClose = false;
};

} // namespace Korvo::UI
