#pragma once

#include "Korvo/BaseSDKFirebaseSettings.h"

namespace Korvo
{

struct SDKFirebaseAnalyticsSettings : BaseSDKFirebaseSettings
{
};

} // namespace Korvo
