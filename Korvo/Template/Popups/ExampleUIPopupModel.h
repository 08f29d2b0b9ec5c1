#pragma once

#include "Korvo/UI/UIBasePopupModel.h"

namespace Korvo::UI
{

/// The model of a template popup over its record class TParam.
template <typename TParam> class ExampleUIPopupModel : public UIBasePopupModel
{
public:
	/// The record as this popup's own; null without one or when it is of another class.
	TParam* Param() const { return dynamic_cast<TParam*>(BaseParam().get()); }
};

} // namespace Korvo::UI
