/*
 * Plays a login service inside the process: requests are queued with MainThread::Post, and the
 * posted work later changes the state and calls the caller back. One function-static Client holds
 * the flags, waiting callbacks, token and provider. A login is accepted only after an
 * initialisation has finished. Init completions and accepted logins carry the generation they were
 * posted under; Reset raises it, so they then return without effect.
 */
#include "engine/platform/SocialClient.h"

#include <cstdint>
#include <cstdio>

#include "engine/Log.h"
#include "engine/MainThread.h"

namespace Engine
{

namespace
{
constexpr std::string_view kConsoleColour = "4272BF";
constexpr std::string_view kActivateApp = "fb_mobile_activate_app";

struct Client
{
	bool initialized = false;
	bool initializing = false;
	std::vector<std::function<void()>> initCallbacks;
	std::optional<SocialClient::AccessToken> token;
	SocialClient::LoginProvider provider;
	// Completions posted before a Reset belong to a run that is over.
	uint64_t generation = 0;
};

Client& State()
{
	static Client client;
	return client;
}

SocialClient::LoginResult NoProvider(const std::vector<std::string>&)
{
	return {"no social login is available on this device", std::nullopt};
}

void FinishInit(uint64_t generation)
{
	Client& client = State();
	if (generation != client.generation)
		return;
	client.initialized = true;
	client.initializing = false;
	Log::Tagged("Social", "initialised", kConsoleColour);
	std::vector<std::function<void()>> callbacks;
	// Swapped out before the calls, so a callback that calls Init adds to the client's new list,
	// not to the vector being walked.
	callbacks.swap(client.initCallbacks);
	for (const auto& callback : callbacks)
		if (callback)
			callback();
}
} // namespace

bool SocialClient::IsInitialized()
{
	return State().initialized;
}

void SocialClient::Init(std::function<void()> onInitComplete)
{
	Client& client = State();
	// Queued before the check: two calls in a row post one completion, which runs both callbacks.
	client.initCallbacks.push_back(std::move(onInitComplete));
	if (client.initializing)
		return;
	client.initializing = true;
	MainThread::Post([generation = client.generation] { FinishInit(generation); });
}

void SocialClient::ActivateApp()
{
	LogAppEvent(kActivateApp, 0.0f);
}

void SocialClient::LogAppEvent(std::string_view name, float valueToSum)
{
	Log::Tagged("Social", "app event " + std::string(name) + " (" + std::to_string(valueToSum) + ")", kConsoleColour);
}

void SocialClient::LogInWithReadPermissions(std::vector<std::string> permissions,
                                            std::function<void(const LoginResult&)> callback)
{
	Client& client = State();
	if (!client.initialized)
	{
		MainThread::Post(
		    [callback = std::move(callback)]
		    {
			    if (callback)
				    callback({"the social client is not initialised", std::nullopt});
		    });
		return;
	}
	MainThread::Post(
	    [generation = client.generation, permissions = std::move(permissions), callback = std::move(callback)]
	    {
		    Client& now = State();
		    if (generation != now.generation)
			    return;
		    // The provider is looked up when the login runs, so one installed after the request
		    // still decides it.
		    LoginResult result = (now.provider ? now.provider : LoginProvider(NoProvider))(permissions);
		    // An error clears the token, even one from an earlier login. Stored before the
		    // callback, which therefore sees the new state.
		    now.token = result.error.empty() ? result.token : std::nullopt;
		    if (callback)
			    callback(result);
	    });
}

void SocialClient::LogOut()
{
	State().token.reset();
}

bool SocialClient::IsLoggedIn()
{
	return State().token.has_value();
}

std::optional<SocialClient::AccessToken> SocialClient::CurrentAccessToken()
{
	return State().token;
}

void SocialClient::SetLoginProvider(LoginProvider provider)
{
	State().provider = std::move(provider);
}

void SocialClient::Reset()
{
	Client& client = State();
	LoginProvider provider = std::move(client.provider);
	// Carried over the fresh Client, whose 0 could match old completions: after generation 3 comes
	// 4, and work posted under 3 is dropped.
	const uint64_t generation = client.generation + 1;
	client = Client();
	client.provider = std::move(provider);
	client.generation = generation;
}

} // namespace Engine
