/*
 * Checks three platform helpers: which addresses may be opened, an override for reachability, and
 * starting a program without waiting for it. The opener and the override are shared by the whole
 * process, so the tests put them back to null.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "engine/platform/DetachedProcess.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/WebPage.h"

TEST(WebPageTest, OnlyPlainHttpAndHttpsAddressesAreOpened)
{
	struct Case
	{
		const char* url;
		bool openable;
	};
	for (const Case& c :
	     {Case{"https://korvo.example/terms", true}, Case{"http://korvo.example", true},
	      Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"https://a b", false},
	      Case{"https://a\nb", false}, Case{"https://", false}, Case{"", false}})
		EXPECT_EQ(Engine::WebPage::IsOpenable(c.url), c.openable) << c.url;

	std::vector<std::string> opened;
	Engine::WebPage::SetOpener([&opened](const std::string& url) { opened.push_back(url); });
	EXPECT_TRUE(Engine::WebPage::Open("https://korvo.example/privacy"));
	EXPECT_FALSE(Engine::WebPage::Open("ftp://korvo.example"));
	// The opener refers to the local list opened and must not outlive this test.
	Engine::WebPage::SetOpener(nullptr);
	EXPECT_EQ(opened, std::vector<std::string>{"https://korvo.example/privacy"});
}

TEST(ReachabilityTest, AnOverrideAnswersInsteadOfTheDevice)
{
	Engine::Reachability::SetOverride([] { return false; });
	EXPECT_FALSE(Engine::Reachability::IsInternetReachable());
	Engine::Reachability::SetOverride([] { return true; });
	EXPECT_TRUE(Engine::Reachability::IsInternetReachable());
	Engine::Reachability::SetOverride(nullptr);
}

TEST(DetachedProcessTest, AProgramThatStaysIsNotWaitedFor)
{
	TempFolder folder;
	const auto mark = folder / "started";
	// Stays for 5 s, as an opener may until its browser closes.
	const std::string script = "touch '" + mark.string() + "'; sleep 5";
	const auto before = std::chrono::steady_clock::now();
	ASSERT_TRUE(Engine::DetachedProcess::Start({"sh", "-c", script}));
	// The limit lies below the script's 5 s, so a Start that waited would fail here.
	EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(3)) << "the caller goes on at once";
	// Polls for up to 500 x 10 ms, since the script starts in its own time.
	for (int i = 0; i < 500 && !std::filesystem::exists(mark); ++i)
		std::this_thread::sleep_for(std::chrono::milliseconds(10));
	EXPECT_TRUE(std::filesystem::exists(mark)) << "the program runs";
	// -1 means there is no child at all; a running child would give 0.
	EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "no child is left for this process to reap";

	// A program that cannot be started is reported to the caller, as is an empty command.
	EXPECT_FALSE(Engine::DetachedProcess::Start({"korvo-no-such-program"}));
	EXPECT_FALSE(Engine::DetachedProcess::Start({}));
}
