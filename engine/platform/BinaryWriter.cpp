/*
 * Appends integers low byte first and strings behind their length, the layout BinaryReader
 * decodes.
 */
#include "engine/platform/BinaryWriter.h"

namespace Engine
{

void BinaryWriter::WriteInt32(int32_t value)
{
	const auto bits = static_cast<uint32_t>(value);
	for (int shift = 0; shift < 32; shift += 8)
		WriteByte(static_cast<uint8_t>(bits >> shift));
}

void BinaryWriter::Write7BitEncoded(uint64_t value)
{
	while (value >= 0x80)
	{
		// The low seven bits plus a mark that more follows: 300 goes out as AC 02.
		WriteByte(static_cast<uint8_t>(value | 0x80));
		value >>= 7;
	}
	WriteByte(static_cast<uint8_t>(value));
}

void BinaryWriter::WriteString(std::string_view text)
{
	Write7BitEncoded(text.size());
	m_bytes.append(text);
}

} // namespace Engine
