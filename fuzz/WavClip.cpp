// Sound clip files.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	std::string error;
	// A refused file gives no clip and is a normal outcome; the length is read only from an
	// accepted one.
	const auto clip = Engine::AudioClip::FromWav("fuzz", data, size, &error);
	if (clip)
		(void)clip->Length();
	return 0;
}
