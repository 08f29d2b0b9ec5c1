#pragma once

#include "Korvo/Services/BaseSDKSettings.h"

namespace Korvo
{

/// A record of the same kind as those of KorvoSDK, which the asset does not hold.
struct SDKFirebaseAuthSettings : BaseSDKSettings
{
};

} // namespace Korvo
