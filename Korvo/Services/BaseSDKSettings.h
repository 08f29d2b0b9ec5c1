#pragma once

namespace Korvo
{

/// Base of the configuration record of one outside service in KorvoSDK. The records carry the
/// app's identifiers in each service; their values come with the deployment.
struct BaseSDKSettings
{
	virtual ~BaseSDKSettings() = default;
};

} // namespace Korvo
