#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{

/// Builds a byte string: bytes, little-endian integers and strings prefixed with their UTF-8
/// length as a 7-bit variable-length number (127 is one byte 7F, 128 is 80 01), the layout of
/// the save files.
class BinaryWriter
{
public:
	void WriteByte(uint8_t value) { m_bytes.push_back(static_cast<char>(value)); }
	void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
	void WriteInt32(int32_t value);
	void Write7BitEncoded(uint64_t value);
	void WriteString(std::string_view text);
	void WriteBytes(std::string_view bytes) { m_bytes.append(bytes); }

	const std::string& Bytes() const { return m_bytes; }

private:
	std::string m_bytes;
};

} // namespace Engine
