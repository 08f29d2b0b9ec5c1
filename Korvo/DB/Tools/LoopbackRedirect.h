#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include <httplib.h>

namespace Korvo::Table
{

/// The page on this machine to which the spreadsheet service sends the browser back after the user granted the
/// table tool access: it listens on the loopback interface alone, at a port the system picks, and takes the
/// access code only from a redirect that carries the state of this sign-in.
class LoopbackRedirect
{
public:
	LoopbackRedirect() = default;
	~LoopbackRedirect();
	LoopbackRedirect(const LoopbackRedirect&) = delete;
	LoopbackRedirect& operator=(const LoopbackRedirect&) = delete;

	/// Starts listening; false with `error` when no port can be had. Redirects must carry `state`.
	bool Start(std::string state, std::string& error);
	/// "http://127.0.0.1:<port>/".
	std::string RedirectUri() const;
	/// Waits for the redirect: the code, or false with `error` when the user refused or the time ran out.
	bool WaitForCode(std::chrono::seconds timeout, std::string& code, std::string& error);

private:
	void OnRedirect(const httplib::Request& request, httplib::Response& response);

	httplib::Server m_server;
	std::thread m_thread;
	int m_port = 0;
	std::string m_state;
	std::mutex m_mutex;
	std::condition_variable m_answered;
	bool m_done = false;
	std::string m_code;
	std::string m_error;
};

} // namespace Korvo::Table
