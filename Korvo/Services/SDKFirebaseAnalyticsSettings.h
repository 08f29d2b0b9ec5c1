/*
 * An empty record that KorvoSDK holds and registers without fields.
 */
#pragma once

#include "Korvo/Services/BaseSDKFirebaseSettings.h"

namespace Korvo
{

struct SDKFirebaseAnalyticsSettings : BaseSDKFirebaseSettings
{
};

} // namespace Korvo
