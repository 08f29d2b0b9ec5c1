// Feeds texts to the readers of big numbers: the short text form ("12.5b") and the JSON form.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Korvo/Util/BigNum.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static const bool quiet = (Engine::Log::SetConsoleEnabled(false), true);
	(void)quiet;
	const std::string_view text(reinterpret_cast<const char*>(data), size);
	const Korvo::BigNum parsed = Korvo::BigNum::FromString(text);
	(void)parsed.ToString();
	(void)parsed.ToStringFull();
	const Korvo::BigNum fromJson = Korvo::BigNum::FromJson(text);
	(void)fromJson.ToStringUpperDigit();
	return 0;
}
