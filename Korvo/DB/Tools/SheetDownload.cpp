/*
 * Downloads one spreadsheet into memory over an authorised HTTP request. Download checks the id
 * and addresses, SignIn gets a usable access token into the shared DBOAuth object and stores it,
 * and Fetch sends that token with the export request. The DBOAuth object is held by reference and
 * must outlive this one.
 */
#include "Korvo/DB/Tools/SheetDownload.h"

#include <httplib.h>

#include <cstdlib>

#include "Korvo/DB/Tools/TableManager.h"

namespace Korvo::Table
{

SheetDownload::SheetDownload(DBOAuth& auth) : m_auth(auth)
{
	// An unset and an empty variable both give the default address.
	const char* setting = std::getenv("KORVO_TABLE_EXPORT_URL");
	exportEndpoint = setting && *setting ? setting : std::string(DefaultExportEndpoint);
}

bool SheetDownload::IsSpreadsheetId(std::string_view id)
{
	if (id.empty() || id.size() > 200)
		return false;
	// Characters such as "/", "?" or "%" would change the address the id is put into. The cast is
	// needed because isalnum is undefined for negative char values.
	for (const char c : id)
		if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
			return false;
	return true;
}

bool SheetDownload::SignIn(const std::function<void(const std::string& url)>& showUrl, std::string& error)
{
	TableManager settings;
	if (!TableManager::Load(m_auth.settingsPath, settings, error))
		return false;
	// Stays true when Init does not ask for a refresh; a refresh that was tried and failed leads
	// to the browser sign-in instead of ending the download.
	bool refreshed = true;
	m_auth.Init(settings.accessToken, settings.refreshToken, settings.accessTokenTimeout,
	            [&](OAuth2Parameters&) { refreshed = m_auth.RefreshAccessToken(error); });
	// Stored tokens that cannot be refreshed any more (revoked, or the client changed) need a new sign-in.
	if (!refreshed || !DBOAuth::HasAuthenticated(m_auth.AccessToken()))
	{
		error.clear();
		if (!m_auth.SignIn(showUrl, signInTimeout, error))
			return false;
	}
	return m_auth.SaveTokens(error);
}

int SheetDownload::Fetch(std::string_view spreadsheetId, std::string& workbook, std::string& error)
{
	std::string address = exportEndpoint;
	if (const size_t at = address.find("{id}"); at != std::string::npos)
		address.replace(at, 4, spreadsheetId);
	const size_t scheme = address.find("://");
	const size_t path = address.find('/', scheme == std::string::npos ? 0 : scheme + 3);
	httplib::Client client(address.substr(0, path));
	client.set_connection_timeout(10);
	client.set_read_timeout(60);
	client.set_bearer_token_auth(m_auth.AccessToken());
	workbook.clear();
	bool tooLarge = false;
	const auto response = client.Get(path == std::string::npos ? "/" : address.substr(path), httplib::Headers{},
	                                 [&](const char* data, size_t size)
	                                 {
		                                 // Checked before appending, so the buffer never grows
		                                 // past the limit; returning false cancels the transfer.
		                                 tooLarge = workbook.size() + size > MaxWorkbookSize;
		                                 if (!tooLarge)
			                                 workbook.append(data, size);
		                                 return !tooLarge;
	                                 });
	// This must come before the test of the response: a cancelled transfer also yields no response
	// and would be reported as an unreachable service.
	if (tooLarge)
	{
		error = "the workbook is larger than " + std::to_string(MaxWorkbookSize >> 20) + " MiB";
		return 0;
	}
	if (!response)
	{
		error = "the spreadsheet service cannot be reached: " + httplib::to_string(response.error());
		return 0;
	}
	if (response->status != 200)
		error = "the spreadsheet service refused the export (" + std::to_string(response->status) + ")";
	return response->status;
}

bool SheetDownload::Download(std::string_view spreadsheetId, const std::function<void(const std::string& url)>& showUrl,
                             std::string& workbook, std::string& error)
{
	if (!IsSpreadsheetId(spreadsheetId))
	{
		error = "a spreadsheet id holds letters, digits, - and _ only";
		return false;
	}
	// Checked before SignIn, so that an address of the wrong kind stops the download before the
	// stored tokens are even loaded.
	if (!DBOAuth::IsSafeEndpoint(exportEndpoint) || !DBOAuth::IsSafeEndpoint(m_auth.authEndpoint))
	{
		error = "the spreadsheet service's addresses must be https (or http to this machine)";
		return false;
	}
	if (!SignIn(showUrl, error))
		return false;
	int status = Fetch(spreadsheetId, workbook, error);
	// A token the service no longer takes before its time: refresh it once and try again.
	if (status == 401 && m_auth.RefreshAccessToken(error) && m_auth.SaveTokens(error))
		status = Fetch(spreadsheetId, workbook, error);
	return status == 200;
}

} // namespace Korvo::Table
