// Label markup from tables and translations.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const std::string_view markup(reinterpret_cast<const char*>(data), size);
	size_t total = 0;
	for (const auto& run : Engine::RichText::Parse(markup))
		total += run.text.size();
	// Nothing is lost or invented: every byte is text or part of a tag.
	if (total > size)
		__builtin_trap();
	(void)Engine::RichText::Strip(markup);
	return 0;
}
