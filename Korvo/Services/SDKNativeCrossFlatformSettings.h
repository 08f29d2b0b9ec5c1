#pragma once

#include "Korvo/BaseSDKSettings.h"

namespace Korvo
{

struct SDKNativeCrossFlatformSettings : BaseSDKSettings
{
};

} // namespace Korvo
