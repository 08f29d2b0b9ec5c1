/*
 * Wraps the social client's start-up, app activation and login. Initialize and each resume either
 * activate the app or start the client, whose callback then activates it. Login keeps the caller's
 * callback until OnFacebookLoggedIn has stored the user and token and passes on the outcome.
 */
#include "Korvo/Services/FacebookManager.h"

#include "engine/Log.h"
#include "engine/Ref.h"

namespace Korvo
{

namespace
{
const std::vector<std::string> kReadPermissions = {"public_profile", "email"};
} // namespace

void FacebookManager::Initialize()
{
	if (Engine::SocialClient::IsInitialized())
		OnInitialized();
	else
		Engine::SocialClient::Init(InitializedCallback());
}

std::function<void()> FacebookManager::InitializedCallback()
{
	Engine::Ref<FacebookManager> self(this);
	// Captures a Ref instead of this, because the client may call back after the manager is gone,
	// when the Ref reads null.
	return [self]
	{
		if (self)
			self->OnInitialized();
	};
}

void FacebookManager::OnInitialized()
{
	// The callback carries no result, so the state is checked again before the app is activated.
	if (Engine::SocialClient::IsInitialized())
		Engine::SocialClient::ActivateApp();
}

void FacebookManager::OnApplicationPause(bool paused)
{
	if (paused)
		return;
	if (Engine::SocialClient::IsInitialized())
		Engine::SocialClient::ActivateApp();
	else
		Engine::SocialClient::Init(InitializedCallback());
}

void FacebookManager::SendEvent(std::string_view eventName)
{
	Engine::SocialClient::LogAppEvent(eventName, 0.0f);
}

void FacebookManager::Login(std::function<void(bool)> callback)
{
	// A caller waiting for the answer must get one, even when no login can be started.
	if (!Engine::SocialClient::IsInitialized())
	{
		Engine::Log::Warning("social login refused: the social service is not initialised");
		if (callback)
			callback(false);
		return;
	}
	// Ends the old session first, so the stored id and token do not describe the previous user
	// while the new login runs.
	if (IsLogin())
	{
		Engine::SocialClient::LogOut();
		userID.clear();
		token.clear();
	}
	callbackLogin = std::move(callback);
	Engine::Ref<FacebookManager> self(this);
	Engine::SocialClient::LogInWithReadPermissions(kReadPermissions,
	                                               [self](const Engine::SocialClient::LoginResult& result)
	                                               {
		                                               if (self)
			                                               self->OnFacebookLoggedIn(result);
	                                               });
}

void FacebookManager::OnFacebookLoggedIn(const Engine::SocialClient::LoginResult& result)
{
	const auto current = Engine::SocialClient::CurrentAccessToken();
	// A result without an error but also without a current token counts as a failed login.
	const bool loggedIn = result.error.empty() && current.has_value();
	if (!result.error.empty())
		Engine::Log::Warning("social login failed: " + result.error);
	// Stored before the callback runs, so the caller can already read them; a failure empties
	// both.
	userID = loggedIn ? current->userId : std::string();
	token = loggedIn ? current->tokenString : std::string();
	if (callbackLogin)
		callbackLogin(loggedIn);
}

bool FacebookManager::IsLogin() const
{
	return Engine::SocialClient::IsLoggedIn();
}

std::string FacebookManager::GetToken() const
{
	// Reads the client's token at each call, not the copy stored at login.
	const auto current = Engine::SocialClient::CurrentAccessToken();
	return current ? current->tokenString : std::string();
}

std::string FacebookManager::UserId() const
{
	const auto current = Engine::SocialClient::CurrentAccessToken();
	return current ? current->userId : std::string();
}

} // namespace Korvo
