#pragma once

#include <string>
#include <vector>

#include "Korvo/Save/SerializeDictionarySystemLanguageString.h"
#include "Korvo/Services/BaseSDKSettings.h"

namespace Korvo
{

/// The advertising-identifier prompt.
struct SDKIDFASettings : BaseSDKSettings
{
	bool useLocalizationValues = false;
	/// The prompt text per device language.
	SerializeDictionarySystemLanguageString customizableMessage;
	std::vector<std::string> skAdNetworkIds;
};

} // namespace Korvo
