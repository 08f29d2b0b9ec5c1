#pragma once

#include "Korvo/Services/BaseSDKSettings.h"

namespace Korvo
{

/// Base of the records of the analytics service's family.
struct BaseSDKFirebaseSettings : BaseSDKSettings
{
};

} // namespace Korvo
