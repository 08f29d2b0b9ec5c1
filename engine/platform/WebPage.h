#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine
{

/// Opens web pages in the system browser. Only http and https addresses are opened; the browser
/// is started directly (no shell), and a headless run opens nothing. Tests put an opener of
/// their own in place.
class WebPage
{
public:
	using Opener = std::function<void(const std::string& url)>;

	/// Whether the address is an http or https address without blanks or control characters.
	static bool IsOpenable(std::string_view url);
	/// Opens the page; false (logged) for an address that is not openable or when nothing could
	/// be started.
	static bool Open(std::string_view url);
	/// Replaces the system browser; an empty opener restores it.
	static void SetOpener(Opener opener);
};

} // namespace Engine
