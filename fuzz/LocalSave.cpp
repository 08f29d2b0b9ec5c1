// Feeds save-file bytes to the save reader: the layout, the cipher's check and the JSON payload,
// then the game's user data conversion of what was read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Korvo/Save/LocalSave.h"
#include "engine/Log.h"
#include "game/flow/save/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static const bool quiet = (Engine::Log::SetConsoleEnabled(false), true);
	(void)quiet;
	const std::string_view bytes(reinterpret_cast<const char*>(data), size);
	std::string version, json, error;
	const Korvo::LocalSave::ReadStatus status = Korvo::LocalSave::ReadFile(bytes, "fuzzkeys", version, json, error);
	if (status != Korvo::LocalSave::ReadStatus::Read)
	{
		if (error.empty() || !version.empty() || !json.empty())
			__builtin_trap();
		return 0;
	}
	// What was read is compact JSON that reads back to itself.
	std::string againVersion, again;
	if (Korvo::LocalSave::ReadFile(Korvo::LocalSave::MakeFile(version, false, json), "", againVersion, again, error) !=
	        Korvo::LocalSave::ReadStatus::Read ||
	    again != json || againVersion != version)
		__builtin_trap();
	UserData::TryConvert(json);
	return 0;
}
