/*
 * Decodes bytes, 32-bit integers, 7-bit encoded numbers and strings from a view by moving an
 * offset forward. Fail sets a flag that makes Remaining return 0, so every read after the first
 * failure fails too.
 */
#include "engine/platform/BinaryReader.h"

namespace Engine
{

bool BinaryReader::Fail()
{
	m_failed = true;
	return false;
}

bool BinaryReader::ReadByte(uint8_t& out)
{
	if (Remaining() < 1)
		return Fail();
	out = static_cast<uint8_t>(m_bytes[m_offset++]);
	return true;
}

bool BinaryReader::ReadBool(bool& out)
{
	uint8_t byte = 0;
	if (!ReadByte(byte))
		return false;
	out = byte != 0;
	return true;
}

bool BinaryReader::ReadInt32(int32_t& out)
{
	if (Remaining() < 4)
		return Fail();
	// Low byte first: the bytes 2C 01 00 00 give 300.
	uint32_t bits = 0;
	for (int shift = 0; shift < 32; shift += 8)
		bits |= static_cast<uint32_t>(static_cast<uint8_t>(m_bytes[m_offset++])) << shift;
	out = static_cast<int32_t>(bits);
	return true;
}

bool BinaryReader::Read7BitEncoded(uint64_t& out)
{
	uint64_t value = 0;
	for (int shift = 0; shift < 70; shift += 7)
	{
		uint8_t byte = 0;
		if (!ReadByte(byte))
			return false;
		// The tenth byte has room for bit 63 only, so anything but 0 or 1 would overflow.
		if (shift == 63 && byte > 1)
			return Fail();
		value |= static_cast<uint64_t>(byte & 0x7F) << shift;
		if ((byte & 0x80) == 0)
		{
			out = value;
			return true;
		}
	}
	return Fail();
}

bool BinaryReader::ReadString(std::string& out)
{
	uint64_t length = 0;
	if (!Read7BitEncoded(length))
		return false;
	// Compared as 64 bits before the casts, so a huge damaged length cannot be cut down to a
	// plausible one.
	if (length > Remaining())
		return Fail();
	out.assign(m_bytes.substr(m_offset, static_cast<size_t>(length)));
	m_offset += static_cast<size_t>(length);
	return true;
}

std::string_view BinaryReader::ReadToEnd()
{
	const std::string_view rest = m_failed ? std::string_view() : m_bytes.substr(m_offset);
	m_offset = m_bytes.size();
	return rest;
}

} // namespace Engine
