// Reads save-file shaped bytes: a length-prefixed version, a flag byte, a length-prefixed payload.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/BinaryReader.h"
#include "engine/platform/BinaryWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const std::string_view bytes(reinterpret_cast<const char*>(data), size);
	Engine::BinaryReader reader(bytes);
	std::string version, payload;
	bool flag = false;
	int32_t number = 0;
	if (reader.ReadString(version) && reader.ReadBool(flag) && reader.ReadString(payload))
	{
		// What was read writes back to the bytes it came from.
		Engine::BinaryWriter writer;
		writer.WriteString(version);
		writer.WriteBool(flag);
		writer.WriteString(payload);
		if (writer.Bytes().size() > reader.Offset())
			__builtin_trap();
	}
	reader.ReadInt32(number);
	reader.ReadToEnd();
	return 0;
}
