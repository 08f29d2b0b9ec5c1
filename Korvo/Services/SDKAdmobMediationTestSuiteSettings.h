/*
 * Adds no fields; the type alone sets this record apart.
 */
#pragma once

#include "Korvo/Services/BaseSDKSettings.h"

namespace Korvo
{

struct SDKAdmobMediationTestSuiteSettings : BaseSDKSettings
{
};

} // namespace Korvo
