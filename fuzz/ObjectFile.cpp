// Object files are read back from the device: any bytes must load as the asked type or be refused with a
// message, and a loaded object must save and load to itself.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Korvo/Save/IOHelper.h"
#include "engine/Log.h"

namespace FuzzObjectFile
{
// Fields whose JSON conversions are defined for every value (a float to int cast of the library is not).
struct Record
{
	double level = 0.0;
	bool open = false;
	std::string name;
	std::vector<std::string> tags;
	bool operator==(const Record&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, level, open, name, tags)
} // namespace FuzzObjectFile

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static const bool quiet = (Engine::Log::SetConsoleEnabled(false), true);
	(void)quiet;
	static const std::string file =
	    (std::filesystem::temp_directory_path() / ("korvo-fuzz-object-" + std::to_string(getpid()) + ".txt")).string();
	std::ofstream(file, std::ios::binary | std::ios::trunc)
	    .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
	FuzzObjectFile::Record record;
	const bool loaded = Korvo::IOHelper::LoadFile(file, record);
	if (!loaded && !(record == FuzzObjectFile::Record()))
		std::abort(); // a refused file leaves the object alone
	if (loaded)
	{
		FuzzObjectFile::Record again;
		if (!Korvo::IOHelper::SaveFile(file, record) || !Korvo::IOHelper::LoadFile(file, again) || !(again == record))
			std::abort();
	}
	std::filesystem::remove(file);
	return 0;
}
