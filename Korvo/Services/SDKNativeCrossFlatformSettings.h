/*
 * A record without fields, derived directly from the common settings base.
 */
#pragma once

#include "Korvo/Services/BaseSDKSettings.h"

namespace Korvo
{

struct SDKNativeCrossFlatformSettings : BaseSDKSettings
{
};

} // namespace Korvo
