/*
 * Runs the download command against a small local HTTP server that plays both the token endpoint
 * and the workbook export. The tool finds that server through environment variables, runs on its
 * own thread while it waits for the browser, and prints its grant address into a stream the test
 * can watch. The test then acts as the browser: it reads the address, hands the PKCE challenge to
 * the server and answers the redirect. A second run has to manage with the stored tokens. The last
 * test covers refused ids, endpoints and settings files without any server.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <thread>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include "Korvo/DB/Tools/SheetDownload.h"
#include "Korvo/DB/Tools/TableManager.h"
#include "Korvo/DB/Tools/TablesCommand.h"
#include "WorkbookFixture.h"
#include "engine/TempFolder.h"

using namespace Korvo::Table;

namespace
{
// Opens in binary mode so that the bytes of a workbook reach the server unchanged. A file that
// cannot be opened gives an empty string.
std::string ReadText(const std::filesystem::path& path)
{
	std::ifstream file(path, std::ios::binary);
	std::ostringstream text;
	text << file.rdbuf();
	return text.str();
}

// Derives the S256 challenge from a PKCE verifier, so that the server can compare it with the one
// in the grant address. The 32 digest bytes become 44 base64 characters, the last of them a
// padding sign, which leaves 43 once it is cut.
std::string Challenge(const std::string& verifier)
{
	unsigned char digest[SHA256_DIGEST_LENGTH];
	SHA256(reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size(), digest);
	unsigned char text[64] = {};
	const int length = EVP_EncodeBlock(text, digest, sizeof digest);
	std::string challenge(reinterpret_cast<char*>(text), static_cast<size_t>(length));
	// PKCE uses the URL form of base64, which has other characters for plus and slash and no
	// padding.
	for (char& c : challenge)
		c = c == '+' ? '-' : c == '/' ? '_' : c;
	while (challenge.back() == '=')
		challenge.pop_back();
	return challenge;
}

/// The spreadsheet service on the loopback interface: a token endpoint that wants the PKCE proof of the grant
/// address it last saw, and the workbook export, which wants a live access token.
class FakeService
{
public:
	// Binds the port before the thread starts, so Address already knows it, and returns only once
	// the server is running, so a client may connect straight away.
	explicit FakeService(std::string workbook) : m_workbook(std::move(workbook))
	{
		m_server.Post("/token", [this](const httplib::Request& request, httplib::Response& response)
		              { Token(request, response); });
		m_server.Get(R"(/export/([\w-]+))",
		             [this](const httplib::Request& request, httplib::Response& response)
		             {
			             // Handlers run on the server's threads while the test reads and changes
			             // the same fields, hence the lock.
			             std::lock_guard lock(m_mutex);
			             // Recorded before the token check, so refused requests are counted as
			             // well.
			             exports.push_back(request.matches[1]);
			             if (request.get_header_value("Authorization") != "Bearer " + liveToken)
			             {
				             response.status = 401;
				             return;
			             }
			             response.set_content(m_workbook, "application/octet-stream");
		             });
		m_port = m_server.bind_to_any_port("127.0.0.1");
		m_thread = std::thread([this] { m_server.listen_after_bind(); });
		while (!m_server.is_running())
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	~FakeService()
	{
		// Stopping the server ends the listening call, without which the join would wait forever.
		m_server.stop();
		m_thread.join();
	}
	std::string Address(std::string_view path) const
	{
		return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
	}

	// Public along with the fields below, because a test must hold it when it changes them while
	// the server is up.
	std::mutex m_mutex;
	std::string challenge;
	std::string liveToken;
	std::vector<std::string> grants;
	std::vector<std::string> exports;

private:
	void Token(const httplib::Request& request, httplib::Response& response)
	{
		std::lock_guard lock(m_mutex);
		const std::string grant = request.get_param_value("grant_type");
		grants.push_back(grant);
		const bool client = request.get_param_value("client_id") == "client-1" &&
		                    request.get_param_value("client_secret") == "secret-1";
		// A code is exchanged only if the verifier hashes to the challenge the test stored
		// earlier. The two kinds of grant issue different access tokens, so a test can tell from
		// the saved token which one took place. A refused request leaves the live token as it was.
		if (client && grant == "authorization_code" && request.get_param_value("code") == "good-code" &&
		    Challenge(request.get_param_value("code_verifier")) == challenge)
			liveToken = "access-1";
		else if (client && grant == "refresh_token" && request.get_param_value("refresh_token") == "refresh-1")
			liveToken = "access-2";
		else
		{
			response.status = 400;
			response.set_content(R"({"error":"invalid_grant"})", "application/json");
			return;
		}
		response.set_content(R"({"access_token":")" + liveToken + R"(","refresh_token":"refresh-1"})",
		                     "application/json");
	}

	std::string m_workbook;
	httplib::Server m_server;
	int m_port = 0;
	std::thread m_thread;
};

/// The tool's standard output, read while the tool runs (it waits for the browser meanwhile).
class SharedOutput : public std::streambuf
{
public:
	// Blocks until the output holds a complete line beginning at the given text, and returns it
	// without its line break. The condition is tested again after each written character; asking
	// for the line break too keeps a half-written address from being returned. After 20 seconds
	// without a match the result is empty.
	std::string WaitForLine(std::string_view start)
	{
		std::unique_lock lock(m_mutex);
		std::string line;
		m_changed.wait_for(lock, std::chrono::seconds(20),
		                   [&]
		                   {
			                   const size_t at = m_text.find(start);
			                   const size_t end = m_text.find('\n', at);
			                   if (at == std::string::npos || end == std::string::npos)
				                   return false;
			                   line = m_text.substr(at, end - at);
			                   return true;
		                   });
		return line;
	}
	std::string Text()
	{
		std::lock_guard lock(m_mutex);
		return m_text;
	}

protected:
	// The buffer sets up no put area, so each character written to the stream arrives here and can
	// wake the waiting test at once, without a flush.
	int overflow(int c) override
	{
		std::lock_guard lock(m_mutex);
		m_text.push_back(static_cast<char>(c));
		m_changed.notify_all();
		return c;
	}

private:
	std::mutex m_mutex;
	std::condition_variable m_changed;
	std::string m_text;
};

// Sets environment variables for one test and removes them when it goes out of scope, even if an
// assertion ends the test early. It keeps the name pointers, not copies, so the names must outlive
// it, as string literals do.
class Environment
{
public:
	void Set(const char* name, const std::string& value)
	{
		m_names.push_back(name);
		setenv(name, value.c_str(), 1);
	}
	~Environment()
	{
		for (const char* name : m_names)
			unsetenv(name);
	}

private:
	std::vector<const char*> m_names;
};

// Finds a query parameter and returns its decoded value, or an empty string if it is absent. The
// separator is part of the search, so a name cannot match the tail of a longer one. The value
// starts after the separator, the name and the equals sign: for state that is 5 + 2 = 7 characters
// on. It runs to the next ampersand or to the end.
std::string Parameter(const std::string& url, const std::string& name)
{
	const size_t at =
	    url.find("&" + name + "=") != std::string::npos ? url.find("&" + name + "=") : url.find("?" + name + "=");
	if (at == std::string::npos)
		return {};
	const size_t start = at + name.size() + 2;
	return httplib::detail::decode_url(url.substr(start, url.find('&', start) - start), true);
}
} // namespace

TEST(SheetDownloadTest, TheToolSignsInFetchesAndImportsTheWorkbookFromTheService)
{
	TempFolder folder;
	// The names row as a designer may type it: the import finds it as the workbook reader does.
	WorkbookFixture::Write(folder / "design.xlsx", {{"Define",
	                                                 {{"  db_field_names ", "intValue", "floatValue", "stringValue"},
	                                                  {"DB_FIELD_TYPES", "int", "float", "string"},
	                                                  {"DEF_MONSTER_DEAD_ANI_TIME", "0", "1.5", ""}}},
	                                                {"Notes", {{"no table"}}}});
	FakeService service(ReadText(folder / "design.xlsx"));
	Environment environment;
	// Moves the settings file into the temporary folder, away from the user's own. The variables
	// are all set before the tool's thread starts, since changing the environment while another
	// thread reads it is a data race.
	environment.Set("XDG_CONFIG_HOME", (folder / "config").string());
	environment.Set("KORVO_TABLE_CLIENT_ID", "client-1");
	environment.Set("KORVO_TABLE_SECRET", "secret-1");
	environment.Set("KORVO_TABLE_AUTH_URL", service.Address("/auth"));
	environment.Set("KORVO_TABLE_TOKEN_URL", service.Address("/token"));
	environment.Set("KORVO_TABLE_EXPORT_URL", service.Address("/export/{id}"));

	SharedOutput output;
	std::ostream out(&output);
	std::ostringstream err;
	int status = -1;
	// The command does not return until the browser has answered, so it needs a thread of its own
	// while the test plays the browser.
	std::thread tool(
	    [&] {
		    status = TablesCommand::Run({"download", "--spreadsheet", "sheet-1", "--out", (folder / "a").string()}, out,
		                                err);
	    });
	// The browser: the user opens the grant address and the service sends it back to the tool's loopback page.
	const std::string url = output.WaitForLine(service.Address("/auth?"));
	ASSERT_FALSE(url.empty()) << output.Text();
	EXPECT_EQ(Parameter(url, "scope"), "https://www.googleapis.com/auth/drive.readonly");
	EXPECT_EQ(Parameter(url, "code_challenge_method"), "S256");
	const std::string redirect = Parameter(url, "redirect_uri");
	EXPECT_EQ(redirect.rfind("http://127.0.0.1:", 0), 0u) << redirect;
	{
		// The challenge must be in place before the browser delivers the code, because the tool's
		// token request may follow at once and is checked against it.
		std::lock_guard lock(service.m_mutex);
		service.challenge = Parameter(url, "code_challenge");
	}
	// Cuts the last character of the redirect, as the client takes just scheme, host and port;
	// each Get brings its own path.
	httplib::Client browser(redirect.substr(0, redirect.size() - 1));
	// Sent before the genuine answer to show that a wrong state neither ends the sign-in nor uses
	// it up: the next request still succeeds.
	const auto forged = browser.Get("/?code=good-code&state=not-this-sign-in");
	ASSERT_TRUE(forged);
	EXPECT_EQ(forged->status, 400) << "a redirect without this sign-in's state is refused";
	const auto granted =
	    browser.Get("/?code=good-code&state=" + httplib::detail::encode_query_param(Parameter(url, "state")));
	ASSERT_TRUE(granted);
	EXPECT_EQ(granted->status, 200);
	// The tool's thread writes status and err, so both may be read only after the join.
	tool.join();
	ASSERT_EQ(status, 0) << err.str() << output.Text();
	EXPECT_NE(ReadText(folder / "a/TableDefine.json").find("DEF_MONSTER_DEAD_ANI_TIME"), std::string::npos);
	// The Notes sheet has no header rows; it is passed over and does not fail the download.
	EXPECT_FALSE(std::filesystem::exists(folder / "a/TableNotes.json"));

	const auto settingsPath = folder / "config/korvo-tables/settings.json";
	struct stat info = {};
	ASSERT_EQ(stat(settingsPath.c_str(), &info), 0);
	// The mask drops the file type bits and leaves the permissions.
	EXPECT_EQ(info.st_mode & 0777, 0600u) << "the tokens are the user's alone";
	TableManager settings;
	std::string error;
	ASSERT_TRUE(TableManager::Load(settingsPath, settings, error)) << error;
	EXPECT_EQ(settings.accessToken, "access-1");
	EXPECT_EQ(settings.refreshToken, "refresh-1");
	EXPECT_EQ(settings.spreadSheetName, "sheet-1");

	// The next download signs in with the stored tokens: the service refuses the old access token, the tool
	// refreshes it and fetches the stored spreadsheet again, with no browser.
	{
		std::lock_guard lock(service.m_mutex);
		service.liveToken = "revoked";
	}
	std::ostringstream again, againErr;
	ASSERT_EQ(TablesCommand::Run({"download", "--out", (folder / "b").string()}, again, againErr), 0) << againErr.str();
	EXPECT_EQ(again.str().find("/auth?"), std::string::npos) << again.str();
	EXPECT_TRUE(std::filesystem::exists(folder / "b/TableDefine.json"));
	ASSERT_TRUE(TableManager::Load(settingsPath, settings, error));
	EXPECT_EQ(settings.accessToken, "access-2");
	// One export from the first run and two from the second: the attempt with the stale token,
	// then the repeat after the refresh.
	EXPECT_EQ(service.exports, (std::vector<std::string>{"sheet-1", "sheet-1", "sheet-1"}));
	EXPECT_EQ(service.grants, (std::vector<std::string>{"authorization_code", "refresh_token"}));

	// Gathers both output streams of both runs, so a token shown in an error message would be
	// found too.
	const std::string printed = output.Text() + err.str() + again.str() + againErr.str();
	for (const char* secret : {"access-1", "access-2", "refresh-1", "secret-1", "good-code"})
		EXPECT_EQ(printed.find(secret), std::string::npos) << secret << " is printed";
}

TEST(SheetDownloadTest, UnsafeSettingsAndBadAnswersAreRefused)
{
	TempFolder folder;
	DBOAuth auth("client-1", "secret-1");
	auth.settingsPath = folder / "settings.json";
	SheetDownload download(auth);
	std::string workbook, error;
	// The id becomes part of the export address, so one holding path or query characters is
	// refused.
	EXPECT_FALSE(download.Download("../../other?x=1", nullptr, workbook, error));
	EXPECT_NE(error.find("spreadsheet id"), std::string::npos) << error;
	download.exportEndpoint = "http://example.com/export/{id}";
	EXPECT_FALSE(download.Download("sheet-1", nullptr, workbook, error));
	EXPECT_NE(error.find("https"), std::string::npos) << error;
	EXPECT_TRUE(DBOAuth::IsSafeEndpoint("https://oauth2.googleapis.com/token"));
	EXPECT_TRUE(DBOAuth::IsSafeEndpoint("http://127.0.0.1:8080/token"));
	// The host has to be compared as a whole: this one merely begins with the loopback address.
	EXPECT_FALSE(DBOAuth::IsSafeEndpoint("http://127.0.0.1.example.com/token"));

	// Stored tokens that others may read are not used.
	std::ofstream(folder / "open.json") << R"({"accessToken":"a"})";
	std::filesystem::permissions(folder / "open.json", std::filesystem::perms::owner_read |
	                                                       std::filesystem::perms::owner_write |
	                                                       std::filesystem::perms::others_read);
	TableManager settings;
	EXPECT_FALSE(TableManager::Load(folder / "open.json", settings, error));
	EXPECT_NE(error.find("chmod 600"), std::string::npos) << error;
	std::ofstream(folder / "bad.json") << "[1]";
	// Readable by the owner alone, so the permissions are not what fails here: the text is valid
	// JSON but an array, not an object.
	std::filesystem::permissions(folder / "bad.json", std::filesystem::perms::owner_read);
	EXPECT_FALSE(TableManager::Load(folder / "bad.json", settings, error));
	EXPECT_TRUE(TableManager::Load(folder / "missing.json", settings, error)) << "no file is a first sign-in";

	// ClearAuth forgets the tokens in the file too.
	auth.oauth2Params.accessToken = "a";
	auth.oauth2Params.refreshToken = "r";
	// Saves first so that there are tokens on disk to clear; the Load below reads the file rather
	// than the memory of auth.
	ASSERT_TRUE(auth.SaveTokens(error)) << error;
	ASSERT_TRUE(auth.ClearAuth(error)) << error;
	ASSERT_TRUE(TableManager::Load(auth.settingsPath, settings, error)) << error;
	EXPECT_TRUE(settings.accessToken.empty() && settings.refreshToken.empty());
}
