#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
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

/// The table tool's OAuth2 sign-in to the online spreadsheet service, to download the design workbook: the
/// authorisation code flow with a PKCE proof and a checked state, answered on the loopback interface, asking for
/// read access alone. The client id and secret are the deployment's and never part of the program: they come from
/// the environment variables KORVO_TABLE_CLIENT_ID and KORVO_TABLE_SECRET. The service's addresses come from
/// KORVO_TABLE_AUTH_URL and KORVO_TABLE_TOKEN_URL when set (https, or http to the loopback interface only).
/// Tokens are stored only in the tool's settings file (TableManager), and are never logged.
class DBOAuth
{
public:
	/// Read access to the user's documents: the tool exports the workbook and changes nothing.
	static constexpr std::string_view SCOPE = "https://www.googleapis.com/auth/drive.readonly";
	/// The loopback host to which the service sends the access code; each sign-in adds a port the system picks.
	static constexpr std::string_view REDIRECT_URI = "http://127.0.0.1";
	/// Seconds after which a stored access token is refreshed.
	static constexpr int64_t ACCESS_TOKEN_TIMEOUT = 3600;

	std::string authEndpoint;
	std::string tokenEndpoint;
	/// The settings file that SaveTokens and ClearAuth write.
	std::filesystem::path settingsPath;

	OAuth2Parameters oauth2Params;

	/// The client and the service addresses of the environment.
	DBOAuth();
	DBOAuth(std::string clientId, std::string clientSecret);

	const std::string& AccessToken() const { return oauth2Params.accessToken; }
	const std::string& RefreshToken() const { return oauth2Params.refreshToken; }
	static bool HasAuthenticated(std::string_view accessToken) { return !accessToken.empty(); }
	/// Whether an address may carry the secret and the tokens: https, or http to the loopback interface.
	static bool IsSafeEndpoint(std::string_view address);

	/// A word of the service's answer (an error code) made fit for the console: letters, digits, "_", "-", ".".
	static std::string ServiceWord(std::string_view text);

	/// The address at which the user grants the tool access; it carries this sign-in's state and PKCE challenge.
	std::string GetAuthURL() const;
	/// The state the service must send back with the code.
	const std::string& State() const { return m_state; }
	/// Exchanges the code the service returned for an access and a refresh token (with the PKCE proof); false
	/// with the service's or the network's answer in `error`.
	bool SetAccessCode(std::string code, std::string& error);
	/// The whole sign-in: listens on the loopback interface, hands the grant address to `showUrl` (for the user
	/// to open) and exchanges the code that comes back within `timeout`.
	bool SignIn(const std::function<void(const std::string& url)>& showUrl, std::chrono::seconds timeout,
	            std::string& error);
	/// Restores stored tokens; `accessTokenTimeout` is the Unix time (seconds, as text) the access token was
	/// issued. A token older than ACCESS_TOKEN_TIMEOUT calls `onRefreshAccessToken` (when given). Nothing happens
	/// for an empty access token.
	void Init(std::string accessToken, std::string refreshToken, std::string_view accessTokenTimeout,
	          const std::function<void(OAuth2Parameters&)>& onRefreshAccessToken);
	/// A fresh access token for the refresh token; false with the answer in `error`.
	bool RefreshAccessToken(std::string& error);
	/// The Unix time at which the current access token was issued; 0 before there is one.
	int64_t IssuedAt() const { return m_issuedAt; }

	/// Stores the tokens in the settings file (readable by the user alone).
	bool SaveTokens(std::string& error) const;
	/// Forgets the tokens, here and in the settings file.
	bool ClearAuth(std::string& error);

private:
	bool RequestTokens(const std::string& form, std::string& error);

	std::string m_state;
	std::string m_codeVerifier;
	int64_t m_issuedAt = 0;
};

} // namespace Korvo::Table
