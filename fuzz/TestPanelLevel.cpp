// The level typed in the developer test panel's level field.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/flow/ui/UIMonsterElement.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	UIMonsterElement::ParseLevel(std::string_view(reinterpret_cast<const char*>(data), size));
	return 0;
}
