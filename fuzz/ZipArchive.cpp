// Archives come from outside: any bytes must extract inside the target folder or be refused, and nothing may
// appear beside it, through a name or a link.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Korvo/Save/ZipHelper.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace
{
/// A folder of the process's own, holding only the archive and the target; removed at exit.
struct Folder
{
	Folder()
	{
		std::string pattern = (fs::temp_directory_path() / "korvo-fuzz-zip-XXXXXX").string();
		path = mkdtemp(pattern.data());
	}
	~Folder()
	{
		std::error_code ignored;
		fs::remove_all(path, ignored);
	}
	fs::path path;
};

const fs::path& Sandbox()
{
	static const Folder sandbox;
	return sandbox.path;
}

void CheckInside(const fs::path& target)
{
	for (const auto& item : fs::directory_iterator(Sandbox()))
		if (item.path().filename() != "input.zip" && item.path().filename() != "target")
			std::abort();
	for (const auto& item : fs::recursive_directory_iterator(target))
		if (item.is_symlink())
			std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static const bool quiet = (Engine::Log::SetConsoleEnabled(false), true);
	(void)quiet;
	const fs::path archive = Sandbox() / "input.zip";
	const fs::path target = Sandbox() / "target";
	fs::remove_all(target);
	fs::create_directories(target);
	std::ofstream(archive, std::ios::binary | std::ios::trunc)
	    .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
	Korvo::ZipHelper::UnZip(archive, target);
	CheckInside(target);
	return 0;
}
