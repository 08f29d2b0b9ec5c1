#include "Korvo/DB/Tools/DBOAuth.h"

#include <httplib.h>

#include <charconv>
#include <chrono>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace Korvo::Table
{
namespace
{
std::string Setting(const char* name)
{
	const char* value = std::getenv(name);
	return value ? value : "";
}

std::string Encoded(std::string_view text)
{
	static constexpr char kHex[] = "0123456789ABCDEF";
	std::string encoded;
	for (unsigned char c : text)
	{
		if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
			encoded += static_cast<char>(c);
		else
		{
			encoded += '%';
			encoded += kHex[c >> 4];
			encoded += kHex[c & 15];
		}
	}
	return encoded;
}

int64_t Now()
{
	return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
	    .count();
}

/// "https://host:port" and "/path" of an address.
std::pair<std::string, std::string> SplitAddress(const std::string& address)
{
	const size_t scheme = address.find("://");
	const size_t path = address.find('/', scheme == std::string::npos ? 0 : scheme + 3);
	if (path == std::string::npos)
		return {address, "/"};
	return {address.substr(0, path), address.substr(path)};
}
} // namespace

DBOAuth::DBOAuth() : DBOAuth(Setting("KORVO_TABLE_CLIENT_ID"), Setting("KORVO_TABLE_SECRET"))
{
}

DBOAuth::DBOAuth(std::string clientId, std::string clientSecret)
{
	oauth2Params.clientId = std::move(clientId);
	oauth2Params.clientSecret = std::move(clientSecret);
	oauth2Params.redirectUri = std::string(REDIRECT_URI);
	oauth2Params.scope = std::string(SCOPE);
}

std::string DBOAuth::GetAuthURL() const
{
	return authEndpoint + "?client_id=" + Encoded(oauth2Params.clientId) +
	       "&redirect_uri=" + Encoded(oauth2Params.redirectUri) + "&scope=" + Encoded(oauth2Params.scope) +
	       "&response_type=code&access_type=offline&prompt=consent";
}

bool DBOAuth::SetAccessCode(std::string code, std::string& error)
{
	oauth2Params.accessCode = std::move(code);
	return RequestTokens("grant_type=authorization_code&code=" + Encoded(oauth2Params.accessCode) +
	                         "&redirect_uri=" + Encoded(oauth2Params.redirectUri),
	                     error);
}

bool DBOAuth::RefreshAccessToken(std::string& error)
{
	if (oauth2Params.refreshToken.empty())
	{
		error = "there is no refresh token; sign in again";
		return false;
	}
	return RequestTokens("grant_type=refresh_token&refresh_token=" + Encoded(oauth2Params.refreshToken), error);
}

bool DBOAuth::RequestTokens(const std::string& form, std::string& error)
{
	const auto [host, path] = SplitAddress(tokenEndpoint);
	httplib::Client client(host);
	client.set_connection_timeout(10);
	client.set_read_timeout(30);
	const std::string body =
	    form + "&client_id=" + Encoded(oauth2Params.clientId) + "&client_secret=" + Encoded(oauth2Params.clientSecret);
	const auto response = client.Post(path, body, "application/x-www-form-urlencoded");
	if (!response)
	{
		error = "the sign-in service cannot be reached: " + httplib::to_string(response.error());
		return false;
	}
	const nlohmann::json answer = nlohmann::json::parse(response->body, nullptr, false);
	if (response->status != 200 || !answer.is_object() || !answer.contains("access_token") ||
	    !answer["access_token"].is_string())
	{
		const std::string reason = answer.is_object() && answer.contains("error") && answer["error"].is_string()
		                               ? answer["error"].get<std::string>()
		                               : "an answer without an access token";
		error = "the sign-in service refused (" + std::to_string(response->status) + "): " + reason;
		return false;
	}
	oauth2Params.accessToken = answer["access_token"].get<std::string>();
	// A refresh answer keeps the refresh token it was given.
	if (answer.contains("refresh_token") && answer["refresh_token"].is_string())
		oauth2Params.refreshToken = answer["refresh_token"].get<std::string>();
	m_issuedAt = Now();
	return true;
}

void DBOAuth::Init(std::string accessToken, std::string refreshToken, std::string_view accessTokenTimeout,
                   const std::function<void(OAuth2Parameters&)>& onRefreshAccessToken)
{
	if (accessToken.empty())
		return;
	oauth2Params.accessToken = std::move(accessToken);
	oauth2Params.refreshToken = std::move(refreshToken);
	int64_t issued = 0;
	std::from_chars(accessTokenTimeout.data(), accessTokenTimeout.data() + accessTokenTimeout.size(), issued);
	m_issuedAt = issued;
	// A time that cannot be read counts as outlived: a refresh is cheap, a dead token fails every download.
	if (onRefreshAccessToken && Now() - issued > ACCESS_TOKEN_TIMEOUT)
		onRefreshAccessToken(oauth2Params);
}

} // namespace Korvo::Table
