#pragma once

#include "Korvo/BaseSDKSettings.h"

namespace Korvo
{

struct SDKAdmobMediationTestSuiteSettings : BaseSDKSettings
{
};

} // namespace Korvo
