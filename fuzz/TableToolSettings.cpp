// Feeds settings files to the table tool's settings reader: any text, JSON of any shape, fields of
// any kind. A file that loads saves and loads again to the same settings; one that does not leaves
// the settings as they were and says why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "Korvo/DB/Tools/TableManager.h"

namespace
{
/// The folder the inputs are written to, removed when the program ends; a plain array, so it is still
/// there when the exit handler runs.
char s_folder[512];

std::string ReadText(const std::filesystem::path& path)
{
	std::ifstream in(path, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(in), {});
}

std::filesystem::path Folder()
{
	if (s_folder[0] == '\0')
	{
		const std::string pattern = (std::filesystem::temp_directory_path() / "korvo-fuzz-settings-XXXXXX").string();
		if (pattern.size() >= sizeof s_folder)
			__builtin_trap();
		pattern.copy(s_folder, pattern.size());
		if (!::mkdtemp(s_folder))
			__builtin_trap();
		std::atexit(
		    []
		    {
			    std::error_code ignored;
			    std::filesystem::remove_all(s_folder, ignored);
		    });
	}
	return s_folder;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const std::filesystem::path folder = Folder();
	const std::filesystem::path input = folder / "settings.json";
	{
		std::ofstream out(input, std::ios::binary | std::ios::trunc);
		out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
	}
	std::filesystem::permissions(input, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

	Korvo::Table::TableManager settings;
	settings.accessToken = "untouched";
	std::string error;
	if (!Korvo::Table::TableManager::Load(input, settings, error))
	{
		if (error.empty() || settings.accessToken != "untouched")
			__builtin_trap();
		return 0;
	}
	const std::filesystem::path saved = folder / "saved.json";
	if (!settings.Save(saved, error))
		__builtin_trap();
	Korvo::Table::TableManager again;
	if (!Korvo::Table::TableManager::Load(saved, again, error) || again.accessToken != settings.accessToken ||
	    again.refreshToken != settings.refreshToken || again.accessTokenTimeout != settings.accessTokenTimeout)
		__builtin_trap();
	const std::filesystem::path savedAgain = folder / "saved-again.json";
	if (!again.Save(savedAgain, error) || ReadText(saved) != ReadText(savedAgain))
		__builtin_trap();
	return 0;
}
