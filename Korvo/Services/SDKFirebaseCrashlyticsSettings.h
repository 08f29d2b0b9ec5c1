/*
 * Declares no settings of its own, only a distinct record type.
 */
#pragma once

#include "Korvo/Services/BaseSDKFirebaseSettings.h"

namespace Korvo
{

struct SDKFirebaseCrashlyticsSettings : BaseSDKFirebaseSettings
{
};

} // namespace Korvo
