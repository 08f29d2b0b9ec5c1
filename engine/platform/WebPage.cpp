#include "engine/platform/WebPage.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

#include "engine/Log.h"
#include "engine/platform/Platform.h"

extern char** environ;

namespace Engine
{

namespace
{
WebPage::Opener& CustomOpener()
{
	static WebPage::Opener opener;
	return opener;
}

bool StartBrowser(const std::string& url)
{
	std::string program = "xdg-open";
	char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
	pid_t pid = 0;
	if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
		return false;
	// The opener hands the page to the browser and returns; it is not left as a zombie.
	int status = 0;
	waitpid(pid, &status, 0);
	return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
} // namespace

bool WebPage::IsOpenable(std::string_view url)
{
	const bool http = url.starts_with("http://") || url.starts_with("https://");
	if (!http || url.size() <= 8)
		return false;
	for (const char c : url)
		if (std::iscntrl(static_cast<unsigned char>(c)) || std::isspace(static_cast<unsigned char>(c)))
			return false;
	return true;
}

bool WebPage::Open(std::string_view url)
{
	const std::string address(url);
	if (!IsOpenable(url))
	{
		Log::Error("web page not opened: '" + address + "' is not an http or https address");
		return false;
	}
	if (CustomOpener())
	{
		CustomOpener()(address);
		return true;
	}
	if (Platform::IsHeadless())
	{
		Log::Info("web page (headless, not opened): " + address);
		return true;
	}
	if (!StartBrowser(address))
	{
		Log::Error("web page not opened: no browser could be started for " + address);
		return false;
	}
	return true;
}

void WebPage::SetOpener(Opener opener)
{
	CustomOpener() = std::move(opener);
}

} // namespace Engine
