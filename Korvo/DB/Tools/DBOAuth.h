#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Korvo::Table
{

/// What the table tool's sign-in holds: its client, where the service returns, what it asks for, and the
/// code and tokens it got.
struct OAuth2Parameters
{
	std::string clientId;
	std::string clientSecret;
	std::string redirectUri;
	std::string scope;
	std::string accessCode;
	std::string accessToken;
	std::string refreshToken;
};

/// The table tool's OAuth2 sign-in to the online spreadsheet service, to download the design workbook. The
/// client id and secret are the deployment's and never part of the program: they come from the tool's settings
/// (the environment variables KORVO_TABLE_CLIENT_ID and KORVO_TABLE_SECRET), empty when not set. Tokens are
/// never logged.
class DBOAuth
{
public:
	static constexpr std::string_view SCOPE = "https://www.googleapis.com/auth/drive";
	/// Where the service sends the access code after the user granted access: a page on this machine.
	static constexpr std::string_view REDIRECT_URI = "https://127.0.0.1:44380/";
	/// Seconds after which a stored access token is refreshed.
	static constexpr int64_t ACCESS_TOKEN_TIMEOUT = 3600;

	/// The service's addresses; tests point them at a local server.
	std::string authEndpoint = "https://accounts.google.com/o/oauth2/v2/auth";
	std::string tokenEndpoint = "https://oauth2.googleapis.com/token";

	OAuth2Parameters oauth2Params;

	/// The client of the tool's settings.
	DBOAuth();
	DBOAuth(std::string clientId, std::string clientSecret);

	const std::string& AccessToken() const { return oauth2Params.accessToken; }
	const std::string& RefreshToken() const { return oauth2Params.refreshToken; }
	static bool HasAuthenticated(std::string_view accessToken) { return !accessToken.empty(); }

	/// The address at which the user grants the tool access.
	std::string GetAuthURL() const;
	/// Exchanges the code the service returned for an access and a refresh token; false with the service's or
	/// the network's answer in `error`.
	bool SetAccessCode(std::string code, std::string& error);
	/// Restores stored tokens; `accessTokenTimeout` is the Unix time (seconds, as text) the access token was
	/// issued. A token older than ACCESS_TOKEN_TIMEOUT calls `onRefreshAccessToken` (when given). Nothing happens
	/// for an empty access token.
	void Init(std::string accessToken, std::string refreshToken, std::string_view accessTokenTimeout,
	          const std::function<void(OAuth2Parameters&)>& onRefreshAccessToken);
	/// A fresh access token for the refresh token; false with the answer in `error`.
	bool RefreshAccessToken(std::string& error);
	/// The Unix time at which the current access token was issued; 0 before there is one.
	int64_t IssuedAt() const { return m_issuedAt; }

	void SaveTokens() {}
	void ClearAuth() {}

private:
	bool RequestTokens(const std::string& form, std::string& error);

	int64_t m_issuedAt = 0;
};

} // namespace Korvo::Table
