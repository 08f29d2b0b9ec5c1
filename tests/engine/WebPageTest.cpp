#include <gtest/gtest.h>

#include <string>
#include <vector>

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
