/*
 * Checks a web address and passes it on to a replacement opener, to the log in a headless run, or
 * to xdg-open, in that order of preference.
 */
#include "engine/platform/WebPage.h"

#include <cctype>

#include "engine/Log.h"
#include "engine/platform/DetachedProcess.h"
#include "engine/platform/Platform.h"

namespace Engine
{

namespace
{
WebPage::Opener& CustomOpener()
{
	// Created on first use, so SetOpener works even from another file's static initialisation.
	static WebPage::Opener opener;
	return opener;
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
	// Comes after the address check and before the headless one: a replacement opener receives
	// only openable addresses, and receives them in headless runs too.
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
	// Detached: an opener that stays until the browser closes must not freeze the window.
	if (!DetachedProcess::Start({"xdg-open", address}))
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
