#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// The social-login and app-events service client. Initialisation and logins complete on the
/// main thread at the start of a later frame, as a service reached over the network would. App
/// events are written to the console. Who logs a player in is the login provider's business;
/// without one installed, every login reports that no social login is available on this device.
/// Main thread only.
class SocialClient
{
public:
	struct AccessToken
	{
		std::string tokenString;
		std::string userId;
	};
	struct LoginResult
	{
		/// Empty when the login went through.
		std::string error;
		/// The token of the logged-in user; none when the login failed or was cancelled.
		std::optional<AccessToken> token;
	};
	/// Decides a login for the given read permissions.
	using LoginProvider = std::function<LoginResult(const std::vector<std::string>& permissions)>;

	static bool IsInitialized();
	/// Initialises the client; `onInitComplete` runs from the frame loop once it is. A call while
	/// initialisation is under way waits for that one.
	static void Init(std::function<void()> onInitComplete);
	/// The app-activation event.
	static void ActivateApp();
	static void LogAppEvent(std::string_view name, float valueToSum);

	/// Starts a login; the result comes from the frame loop. Refused with an error result when the
	/// client is not initialised.
	static void LogInWithReadPermissions(std::vector<std::string> permissions,
	                                     std::function<void(const LoginResult&)> callback);
	static void LogOut();
	static bool IsLoggedIn();
	static std::optional<AccessToken> CurrentAccessToken();

	/// Installs the provider that decides logins; an empty one restores the default.
	static void SetLoginProvider(LoginProvider provider);
	/// Forgets the initialisation, the logged-in user and pending completions (the end of a run).
	static void Reset();
};

} // namespace Engine
