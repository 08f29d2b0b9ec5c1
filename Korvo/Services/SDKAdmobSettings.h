/*
 * Holds separate ad unit ids for aos and ios, plus one banner size and position that both share.
 */
#pragma once

#include <string>

#include "Korvo/Services/BaseSDKSettings.h"

namespace Korvo
{

struct SDKAdmobSettings : BaseSDKSettings
{
	// The explicit numbers keep each choice's value when entries are reordered or new ones
	// inserted.
	enum class BannerSize
	{
		Banner = 0,
		MediumRectangle = 1,
		IABBanner = 2,
		Leaderboard = 3,
		SmartBanner = 4,
	};
	enum class BannerPosition
	{
		Top = 0,
		Bottom = 1,
		TopLeft = 2,
		TopRight = 3,
		BottomLeft = 4,
		BottomRight = 5,
		Center = 6,
	};

	std::string aosRewardedUnitID;
	std::string iosRewardedUnitID;
	std::string aosInterstitialUnitID;
	std::string iosInterstitialUnitID;
	std::string aosBannerUnitID;
	std::string iosBannerUnitID;
	BannerSize bannerSize = BannerSize::SmartBanner;
	BannerPosition bannerPosition = BannerPosition::Bottom;
};

} // namespace Korvo
