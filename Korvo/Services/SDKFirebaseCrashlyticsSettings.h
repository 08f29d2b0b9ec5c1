#pragma once

#include "Korvo/BaseSDKFirebaseSettings.h"

namespace Korvo
{

struct SDKFirebaseCrashlyticsSettings : BaseSDKFirebaseSettings
{
};

} // namespace Korvo
