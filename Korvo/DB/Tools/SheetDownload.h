#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "Korvo/DB/Tools/DBOAuth.h"

namespace Korvo::Table
{

/// Fetches the design workbook from the online spreadsheet service as a workbook file (.xlsx): it signs in with
/// the stored tokens (refreshed when outlived or refused), or else through the browser, stores the tokens for the
/// next time, and exports the spreadsheet. The export address comes from KORVO_TABLE_EXPORT_URL when set, "{id}"
/// standing for the spreadsheet's id.
class SheetDownload
{
public:
	static constexpr std::string_view DefaultExportEndpoint =
	    "https://www.googleapis.com/drive/v3/files/{id}/export"
	    "?mimeType=application%2Fvnd.openxmlformats-officedocument.spreadsheetml.sheet";
	/// The most bytes a downloaded workbook may have.
	static constexpr size_t MaxWorkbookSize = 64u << 20;

	explicit SheetDownload(DBOAuth& auth);

	std::string exportEndpoint;
	/// How long the browser sign-in waits for the user.
	std::chrono::seconds signInTimeout{300};

	/// Spreadsheet ids are letters, digits, "-" and "_": the id goes into the export address.
	static bool IsSpreadsheetId(std::string_view id);
	/// The workbook's bytes; false with `error` (which never holds a token or the secret).
	bool Download(std::string_view spreadsheetId, const std::function<void(const std::string& url)>& showUrl,
	              std::string& workbook, std::string& error);

private:
	bool SignIn(const std::function<void(const std::string& url)>& showUrl, std::string& error);
	/// The export's HTTP status, 0 when the service could not be reached.
	int Fetch(std::string_view spreadsheetId, std::string& workbook, std::string& error);

	DBOAuth& m_auth;
};

} // namespace Korvo::Table
