/*
 * Takes the browser's return from a sign-in: an HTTP server on its own thread receives the
 * redirect while the caller blocks until the answer or the timeout. Start must succeed before
 * RedirectUri or WaitForCode is of use. The mutex guards the done flag, the code and the error,
 * which the server's handler writes and the waiting caller reads.
 */
#include "Korvo/DB/Tools/LoopbackRedirect.h"

#include <openssl/crypto.h>

#include "Korvo/DB/Tools/DBOAuth.h"

namespace Korvo::Table
{

LoopbackRedirect::~LoopbackRedirect()
{
	// Stopping makes listen_after_bind return so that the join can end; the handler uses this
	// object's members and must not outlive them.
	m_server.stop();
	if (m_thread.joinable())
		m_thread.join();
}

bool LoopbackRedirect::Start(std::string state, std::string& error)
{
	// The state is set before the listening thread starts, so OnRedirect reads it without the
	// lock. It must not be empty, since a request without the parameter gives an empty string too.
	m_state = std::move(state);
	m_server.Get("/", [this](const httplib::Request& request, httplib::Response& response)
	             { OnRedirect(request, response); });
	m_port = m_server.bind_to_any_port("127.0.0.1");
	if (m_port <= 0)
	{
		error = "cannot listen on the loopback interface for the sign-in";
		return false;
	}
	m_thread = std::thread([this] { m_server.listen_after_bind(); });
	return true;
}

std::string LoopbackRedirect::RedirectUri() const
{
	return "http://127.0.0.1:" + std::to_string(m_port) + "/";
}

void LoopbackRedirect::OnRedirect(const httplib::Request& request, httplib::Response& response)
{
	const std::string state = request.get_param_value("state");
	// Any page the browser shows may send it here; only the service's answer to this sign-in knows the state.
	if (state.size() != m_state.size() || CRYPTO_memcmp(state.data(), m_state.data(), state.size()) != 0)
	{
		response.status = 400;
		response.set_content("This address answers only the sign-in that korvo-tables started.", "text/plain");
		return;
	}
	std::lock_guard lock(m_mutex);
	// The first answer with the right state settles the sign-in, even a refusal; reloading the
	// page cannot replace its code.
	if (m_done)
	{
		response.set_content("The sign-in is already done; you can close this page.", "text/plain");
		return;
	}
	m_done = true;
	m_code = request.get_param_value("code");
	if (m_code.empty())
		m_error = "the spreadsheet service did not grant access" +
		          (request.has_param("error") ? " (" + DBOAuth::ServiceWord(request.get_param_value("error")) + ")"
		                                      : std::string());
	response.set_content(m_code.empty() ? "The sign-in was refused; korvo-tables stops."
	                                    : "Signed in; korvo-tables downloads the workbook. You can close this page.",
	                     "text/plain");
	m_answered.notify_all();
}

bool LoopbackRedirect::WaitForCode(std::chrono::seconds timeout, std::string& code, std::string& error)
{
	std::unique_lock lock(m_mutex);
	// The predicate covers an answer that came before the wait began, and wake-ups without an
	// answer.
	if (!m_answered.wait_for(lock, timeout, [this] { return m_done; }))
	{
		error = "no sign-in came back within " + std::to_string(timeout.count()) + " s";
		return false;
	}
	code = m_code;
	error = m_error;
	return !code.empty();
}

} // namespace Korvo::Table
