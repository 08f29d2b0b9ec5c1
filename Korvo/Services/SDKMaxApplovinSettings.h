/*
 * Keeps one SDK id for both platforms, but separate rewarded and interstitial unit ids for each.
 */
#pragma once

#include <string>

#include "Korvo/Services/BaseSDKSettings.h"

namespace Korvo
{

struct SDKMaxApplovinSettings : BaseSDKSettings
{
	std::string maxSdkID;
	std::string aosRewardedUnitID;
	std::string iosRewardedUnitID;
	std::string aosInterstitialUnitID;
	std::string iosInterstitialUnitID;
};

} // namespace Korvo
