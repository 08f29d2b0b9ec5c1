/*
 * Runs the OAuth client against a small HTTP server on the loopback address, so the token exchange
 * travels over a real socket. The server answers on its own thread and stores each request body,
 * which lets a test check both what the client sent and what it made of the reply. The first test
 * follows one sign-in from code to refresh and then into two failures. The other two need no
 * server: one passes a callback in place of the refresh, the other reads the address built for the
 * browser.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <httplib.h>

#include "Korvo/DB/Tools/DBOAuth.h"

using Korvo::Table::DBOAuth;
using Korvo::Table::OAuth2Parameters;

namespace
{
/// A token endpoint on this machine: it grants "good-code" and the refresh token "refresh-1".
class TokenServer
{
public:
	TokenServer()
	{
		m_server.Post("/token",
		              [this](const httplib::Request& request, httplib::Response& response)
		              {
			              // Runs on the server's thread. A test reads forms after its call has
			              // returned, when the request that filled the entry is already answered.
			              forms.push_back(request.body);
			              // An absent parameter reads as an empty string, so this one condition
			              // serves both grants: a code request has no refresh_token and a refresh
			              // has no code.
			              const bool granted = request.get_param_value("client_secret") == "secret" &&
			                                   (request.get_param_value("code") == "good-code" ||
			                                    request.get_param_value("refresh_token") == "refresh-1");
			              if (!granted)
			              {
				              response.status = 400;
				              response.set_content(R"({"error":"invalid_grant"})", "application/json");
				              return;
			              }
			              const bool refresh = request.get_param_value("grant_type") == "refresh_token";
			              // The refresh reply carries no refresh_token, so the client has to keep
			              // the one from the first exchange.
			              response.set_content(refresh ? R"({"access_token":"access-2","expires_in":3599})"
			                                           : R"({"access_token":"access-1","refresh_token":"refresh-1"})",
			                                   "application/json");
		              });
		// Binding comes before the thread starts, so the port the system picked is known by the
		// time Endpoint() is called.
		m_port = m_server.bind_to_any_port("127.0.0.1");
		m_thread = std::thread([this] { m_server.listen_after_bind(); });
		// Waiting here means the first request finds a listening server and the destructor's
		// stop() has a running loop to end.
		while (!m_server.is_running())
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	~TokenServer()
	{
		// stop() makes listen_after_bind() return, which join() waits for. A thread still joinable
		// at its destruction would end the process.
		m_server.stop();
		m_thread.join();
	}
	std::string Endpoint() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/token"; }

	std::vector<std::string> forms;

private:
	httplib::Server m_server;
	int m_port = 0;
	std::thread m_thread;
};
} // namespace

TEST(DBOAuthTest, ACodeIsExchangedForTokensAndTheAccessTokenRefreshed)
{
	TokenServer server;
	DBOAuth auth("client id", "secret");
	auth.tokenEndpoint = server.Endpoint();
	EXPECT_FALSE(DBOAuth::HasAuthenticated(auth.AccessToken()));
	std::string error;
	ASSERT_TRUE(auth.SetAccessCode("good-code", error)) << error;
	EXPECT_EQ(auth.AccessToken(), "access-1");
	EXPECT_EQ(auth.RefreshToken(), "refresh-1");
	// The space in the client id must arrive as %20, so the form values are percent-encoded.
	EXPECT_NE(server.forms[0].find("client_id=client%20id"), std::string::npos) << server.forms[0];
	ASSERT_TRUE(auth.RefreshAccessToken(error)) << error;
	EXPECT_EQ(auth.AccessToken(), "access-2");
	EXPECT_EQ(auth.RefreshToken(), "refresh-1") << "a refresh keeps the refresh token";

	EXPECT_FALSE(auth.SetAccessCode("bad-code", error));
	EXPECT_NE(error.find("invalid_grant"), std::string::npos) << error;
	EXPECT_EQ(error.find("secret"), std::string::npos) << "the secret is never in a message";

	// A port with no listener gives a failed connection instead of an error reply, which must be
	// told apart in the message.
	auth.tokenEndpoint = "http://127.0.0.1:1/token";
	EXPECT_FALSE(auth.RefreshAccessToken(error));
	EXPECT_NE(error.find("cannot be reached"), std::string::npos) << error;
}

TEST(DBOAuthTest, StoredTokensAreRefreshedOnlyWhenOutlived)
{
	const auto now =
	    std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
	// Each case pairs an issue time with whether a refresh is due: a token 10 seconds old is kept,
	// one a second past ACCESS_TOKEN_TIMEOUT is not.
	const std::pair<int64_t, bool> cases[] = {{now - 10, false}, {now - DBOAuth::ACCESS_TOKEN_TIMEOUT - 1, true}};
	for (const auto& [issued, refreshed] : cases)
	{
		DBOAuth auth("id", "secret");
		bool called = false;
		// The callback takes the place of the request and records a call only if it was handed
		// both stored tokens. It sets no new ones, so the access token stays "stored" in both
		// cases.
		auth.Init("stored", "refresh", std::to_string(issued),
		          [&](OAuth2Parameters& params)
		          { called = params.accessToken == "stored" && params.refreshToken == "refresh"; });
		EXPECT_EQ(called, refreshed) << issued;
		EXPECT_EQ(auth.AccessToken(), "stored");
	}
	DBOAuth empty("id", "secret");
	bool called = false;
	// An issue time of 0 is long outlived, so the empty access token alone must hold the callback
	// back.
	empty.Init("", "refresh", "0", [&](OAuth2Parameters&) { called = true; });
	EXPECT_FALSE(called);
	EXPECT_TRUE(empty.RefreshToken().empty()) << "nothing is restored without an access token";
}

TEST(DBOAuthTest, TheGrantAddressCarriesTheClientRedirectScopeStateAndChallenge)
{
	const DBOAuth auth("123-abc.example", "secret");
	const std::string url = auth.GetAuthURL();
	// rfind from position 0 can match only at the start, which makes this a prefix check.
	EXPECT_EQ(url.rfind(auth.authEndpoint + "?", 0), 0u);
	EXPECT_NE(url.find("client_id=123-abc.example"), std::string::npos);
	EXPECT_NE(url.find("redirect_uri=http%3A%2F%2F127.0.0.1"), std::string::npos) << url;
	EXPECT_NE(url.find("scope=https%3A%2F%2Fwww.googleapis.com%2Fauth%2Fdrive.readonly&"), std::string::npos);
	EXPECT_NE(url.find("&state=" + auth.State()), std::string::npos);
	EXPECT_GE(auth.State().size(), 32u);
	EXPECT_NE(url.find("&code_challenge_method=S256"), std::string::npos);
	EXPECT_EQ(url.find("secret"), std::string::npos);
	EXPECT_NE(DBOAuth("id", "secret").State(), auth.State()) << "every sign-in has its own state";
}
