// Feeds preference text to the reader of the template's cloud save and load times: anything
// that is not a saved date-time in the calendar reads as never.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Korvo/Template/Demo/ExampleGlobalData.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static const bool quiet = (Engine::Log::SetConsoleEnabled(false), true);
	(void)quiet;
	const std::string_view text(reinterpret_cast<const char*>(data), size);
	const Korvo::SerializeDateTime time = Korvo::Demo::ExampleGlobalData::Parse(text, "CloudSaveTime");
	if (time.Ticks < 0 || time.Ticks > Korvo::SerializeDateTime::MaxTicks)
		__builtin_trap();
	return 0;
}
