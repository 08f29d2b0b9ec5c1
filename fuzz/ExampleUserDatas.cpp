// Feeds outside text (a cloud copy, say) to the template user data's import: a text is taken
// whole or not at all, and what was taken writes out as text that is taken again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Korvo/Template/UserData/ExampleUserDatas.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static const bool quiet = (Engine::Log::SetConsoleEnabled(false), true);
	(void)quiet;
	Korvo::UserData::ExampleUserDatas local;
	local.CreateDatas();
	local.Initialize();
	const std::string before = local.ToJson();
	const std::string text(reinterpret_cast<const char*>(data), size);
	if (!local.FromJson(text))
	{
		if (local.ToJson() != before)
			__builtin_trap();
		return 0;
	}
	Korvo::UserData::ExampleUserDatas again;
	again.CreateDatas();
	again.Initialize();
	if (!again.FromJson(local.ToJson()))
		__builtin_trap();
	return 0;
}
