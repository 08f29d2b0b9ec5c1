#include "Korvo/DB/Tools/DBOAuth.h"

#include <httplib.h>

#include <charconv>
#include <chrono>
#include <cstdlib>

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "Korvo/DB/Tools/LoopbackRedirect.h"
#include "Korvo/DB/Tools/TableManager.h"

namespace Korvo::Table
{
namespace
{
std::string Setting(const char* name, std::string_view fallback = {})
{
	const char* value = std::getenv(name);
	return value && *value ? value : std::string(fallback);
}

std::string Base64Url(const unsigned char* bytes, size_t size)
{
	std::string text(4 * ((size + 2) / 3) + 1, '\0');
	const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes, static_cast<int>(size));
	text.resize(static_cast<size_t>(length));
	for (char& c : text)
		c = c == '+' ? '-' : c == '/' ? '_' : c;
	while (!text.empty() && text.back() == '=')
		text.pop_back();
	return text;
}

/// A random text of `bytes` bytes of the system's generator, base64url-encoded.
std::string RandomText(size_t bytes)
{
	std::string random(bytes, '\0');
	if (RAND_bytes(reinterpret_cast<unsigned char*>(random.data()), static_cast<int>(bytes)) != 1)
		return {};
	return Base64Url(reinterpret_cast<const unsigned char*>(random.data()), bytes);
}

std::string PkceChallenge(std::string_view verifier)
{
	unsigned char digest[SHA256_DIGEST_LENGTH];
	SHA256(reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size(), digest);
	return Base64Url(digest, sizeof digest);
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
    : authEndpoint(Setting("KORVO_TABLE_AUTH_URL", "https://accounts.google.com/o/oauth2/v2/auth")),
      tokenEndpoint(Setting("KORVO_TABLE_TOKEN_URL", "https://oauth2.googleapis.com/token")),
      settingsPath(TableManager::DefaultPath()), m_state(RandomText(24)), m_codeVerifier(RandomText(48))
{
	oauth2Params.clientId = std::move(clientId);
	oauth2Params.clientSecret = std::move(clientSecret);
	oauth2Params.redirectUri = std::string(REDIRECT_URI);
	oauth2Params.scope = std::string(SCOPE);
}

std::string DBOAuth::ServiceWord(std::string_view text)
{
	std::string word;
	for (const char c : text.substr(0, 80))
		word.push_back(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' ? c : ' ');
	return word;
}

bool DBOAuth::IsSafeEndpoint(std::string_view address)
{
	if (address.starts_with("https://"))
		return true;
	for (const std::string_view loopback :
	     {"http://127.0.0.1:", "http://127.0.0.1/", "http://[::1]:", "http://localhost:"})
		if (address.starts_with(loopback))
			return true;
	return false;
}

std::string DBOAuth::GetAuthURL() const
{
	return authEndpoint + "?client_id=" + Encoded(oauth2Params.clientId) +
	       "&redirect_uri=" + Encoded(oauth2Params.redirectUri) + "&scope=" + Encoded(oauth2Params.scope) +
	       "&response_type=code&access_type=offline&prompt=consent&state=" + Encoded(m_state) +
	       "&code_challenge=" + PkceChallenge(m_codeVerifier) + "&code_challenge_method=S256";
}

bool DBOAuth::SetAccessCode(std::string code, std::string& error)
{
	oauth2Params.accessCode = std::move(code);
	return RequestTokens("grant_type=authorization_code&code=" + Encoded(oauth2Params.accessCode) + "&redirect_uri=" +
	                         Encoded(oauth2Params.redirectUri) + "&code_verifier=" + Encoded(m_codeVerifier),
	                     error);
}

bool DBOAuth::SignIn(const std::function<void(const std::string& url)>& showUrl, std::chrono::seconds timeout,
                     std::string& error)
{
	if (oauth2Params.clientId.empty() || oauth2Params.clientSecret.empty())
	{
		error = "set the client id and secret of the spreadsheet service in KORVO_TABLE_CLIENT_ID and "
		        "KORVO_TABLE_SECRET";
		return false;
	}
	if (m_state.empty() || m_codeVerifier.empty())
	{
		error = "the system gave no random numbers for the sign-in";
		return false;
	}
	LoopbackRedirect redirect;
	if (!redirect.Start(m_state, error))
		return false;
	oauth2Params.redirectUri = redirect.RedirectUri();
	showUrl(GetAuthURL());
	std::string code;
	return redirect.WaitForCode(timeout, code, error) && SetAccessCode(std::move(code), error);
}

bool DBOAuth::SaveTokens(std::string& error) const
{
	TableManager settings;
	if (!TableManager::Load(settingsPath, settings, error))
		return false;
	settings.accessToken = oauth2Params.accessToken;
	settings.refreshToken = oauth2Params.refreshToken;
	settings.accessTokenTimeout = m_issuedAt == 0 ? std::string() : std::to_string(m_issuedAt);
	return settings.Save(settingsPath, error);
}

bool DBOAuth::ClearAuth(std::string& error)
{
	oauth2Params.accessCode.clear();
	oauth2Params.accessToken.clear();
	oauth2Params.refreshToken.clear();
	m_issuedAt = 0;
	return SaveTokens(error);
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
	if (!IsSafeEndpoint(tokenEndpoint))
	{
		error = "the token address must be https (or http to this machine): " + tokenEndpoint;
		return false;
	}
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
		                               ? ServiceWord(answer["error"].get<std::string>())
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
