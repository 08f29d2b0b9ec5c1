#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Korvo/Singletons/MonoSingletonWithCreateDontDestory.h"
#include "engine/platform/SocialClient.h"

namespace Korvo
{

/// Stands between the game and the social-login and app-events service. Created on first use and
/// kept across scene loads; it activates the app again on every resume.
class FacebookManager : public MonoSingletonWithCreateDontDestory<FacebookManager>
{
public:
	/// The logged-in user's id and token, kept while logged in; never logged.
	std::string userID;
	std::string token;
	std::function<void(bool)> callbackLogin;

	/// Runs the completion at once when the service is initialised, else initialises it with the
	/// completion as its callback.
	void Initialize();
	/// An app event by name, with nothing to sum and no parameters.
	void SendEvent(std::string_view eventName);
	/// Logs out first when logged in, then starts a login with the default read permissions; the
	/// callback hears whether it went through. Before the service is initialised the callback
	/// hears false at once.
	void Login(std::function<void(bool)> callback);
	bool IsLogin() const;
	/// The current access token's text and user id; empty when there is none.
	std::string GetToken() const;
	std::string UserId() const;

	void OnApplicationPause(bool paused) override;

protected:
	bool WantsUpdates() const override { return false; }

private:
	void OnInitialized();
	void OnFacebookLoggedIn(const Engine::SocialClient::LoginResult& result);
	/// A completion that does nothing once this manager is gone.
	std::function<void()> InitializedCallback();
};

} // namespace Korvo
