#pragma once

#include <string>

#include "Korvo/Services/BaseSDKSettings.h"

namespace Korvo
{

/// The social-login and app-events service.
struct SDKFacebookSettings : BaseSDKSettings
{
	std::string appName;
	std::string appId;
	bool autoLogAppEventsEnabled = false;
};

} // namespace Korvo
