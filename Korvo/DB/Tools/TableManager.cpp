#include "Korvo/DB/Tools/TableManager.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/platform/Storage.h"

namespace Korvo::Table
{

namespace
{
constexpr const char* StoredFields[] = {"spreadSheetName", "code",         "corePrefixName",    "prefixName",
                                        "accessToken",     "refreshToken", "accessTokenTimeout"};

/// The stored text field of that name, const or not as the settings are.
template <class Settings> auto Field(Settings& settings, std::string_view name) -> decltype(&settings.code)
{
	decltype(&settings.code) fields[] = {&settings.spreadSheetName,   &settings.code,        &settings.corePrefixName,
	                                     &settings.prefixName,        &settings.accessToken, &settings.refreshToken,
	                                     &settings.accessTokenTimeout};
	for (size_t i = 0; i < std::size(StoredFields); ++i)
		if (name == StoredFields[i])
			return fields[i];
	return nullptr;
}
} // namespace

std::filesystem::path TableManager::DefaultPath()
{
	std::filesystem::path folder;
	if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
		folder = xdg;
	else if (const char* home = std::getenv("HOME"); home && *home == '/')
		folder = std::filesystem::path(home) / ".config";
	else
		folder = std::filesystem::temp_directory_path();
	return folder / "korvo-tables" / "settings.json";
}

bool TableManager::Load(const std::filesystem::path& path, TableManager& settings, std::string& error)
{
	const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
	if (fd < 0)
	{
		if (errno == ENOENT)
			return true;
		error = "cannot read the table tool's settings " + path.string() + ": " + std::strerror(errno);
		return false;
	}
	struct stat info = {};
	std::string text;
	std::string problem;
	if (::fstat(fd, &info) == 0 && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
		problem = "the table tool's settings " + path.string() +
		          " hold sign-in tokens but others may read them; make the file the owner's alone (chmod 600) "
		          "or remove it to sign in again";
	char buffer[4096];
	for (ssize_t read = 0; problem.empty() && (read = ::read(fd, buffer, sizeof buffer)) != 0;)
		if (read > 0)
			text.append(buffer, static_cast<size_t>(read));
		else if (errno != EINTR)
			problem = "cannot read the table tool's settings " + path.string() + ": " + std::strerror(errno);
	::close(fd);
	if (!problem.empty())
	{
		error = problem;
		return false;
	}
	const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
	if (!json.is_object())
	{
		error = "the table tool's settings " + path.string() + " are no JSON object; remove the file to start anew";
		return false;
	}
	TableManager loaded;
	for (const auto& [name, value] : json.items())
		if (std::string* field = Field(loaded, name))
		{
			if (!value.is_string())
			{
				error = "the table tool's settings " + path.string() + ": \"" + name + "\" must be a text";
				return false;
			}
			*field = value.get<std::string>();
		}
	settings = std::move(loaded);
	return true;
}

bool TableManager::Save(const std::filesystem::path& path, std::string& error) const
{
	nlohmann::json json = nlohmann::json::object();
	for (const char* name : StoredFields)
		json[name] = *Field(*this, name);
	const std::string text = json.dump(1, '\t') + "\n";
	std::error_code folderError;
	std::filesystem::create_directories(path.parent_path(), folderError);
	::chmod(path.parent_path().c_str(), 0700);
	if (!Engine::Storage::WriteAtomically(path, text, 0600))
	{
		error = "cannot write the table tool's settings " + path.string();
		return false;
	}
	return true;
}

} // namespace Korvo::Table
