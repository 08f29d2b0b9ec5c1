#pragma once

#include "Korvo/Singletons/Singleton.h"

namespace Korvo
{

/// The ads service's manager; it has no members and nothing uses it yet.
class MaxApplovinAdsManager : public Singleton<MaxApplovinAdsManager>
{
};

} // namespace Korvo
