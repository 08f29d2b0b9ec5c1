#pragma once

#include "Korvo/Template/ExampleUICloudDataPopupParam.h"
#include "Korvo/Template/ExampleUIPopupModel.h"

namespace Korvo::UI
{

/// The model of the cloud save and load confirmation.
class ExampleUICloudDataPopupModel : public ExampleUIPopupModel<ExampleUICloudDataPopupParam>
{
};

} // namespace Korvo::UI
