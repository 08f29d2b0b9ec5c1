#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{

/// Reads what BinaryWriter writes, from bytes that may be damaged: every read checks what is
/// left and fails (returns false, reads nothing more) instead of running past the end.
class BinaryReader
{
public:
	explicit BinaryReader(std::string_view bytes) : m_bytes(bytes) {}

	bool ReadByte(uint8_t& out);
	bool ReadBool(bool& out);
	bool ReadInt32(int32_t& out);
	/// At most ten bytes (64 bits); a longer or unfinished number fails.
	bool Read7BitEncoded(uint64_t& out);
	bool ReadString(std::string& out);
	/// The rest of the bytes.
	std::string_view ReadToEnd();

	size_t Remaining() const { return m_failed ? 0 : m_bytes.size() - m_offset; }
	size_t Offset() const { return m_offset; }
	bool Failed() const { return m_failed; }

private:
	bool Fail();
	std::string_view m_bytes;
	size_t m_offset = 0;
	bool m_failed = false;
};

} // namespace Engine
