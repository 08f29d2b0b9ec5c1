#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Korvo
{

/// The keyed cipher of save payloads: AES-256-GCM under a key derived from the key text
/// (HKDF-SHA256 with a fixed salt) and a fresh random nonce for every text. The result is text,
/// the base64 of nonce, ciphertext and tag. An associated text (the save's version) is bound to
/// the result without being enciphered, so a changed version fails the check as a changed byte
/// does.
///
/// The key text ships with the program: this keeps casual edits out of a save and finds damage,
/// but it does not hide a save from someone who takes the key out of the program.
class SaveCipher
{
public:
	/// An empty key text gives a cipher without a key, which refuses every text.
	explicit SaveCipher(std::string_view keyText);

	bool HasKey() const { return m_hasKey; }

	/// The enciphered text; nothing, with `error` set, when the cipher fails.
	std::optional<std::string> Encrypt(std::string_view plain, std::string_view associated, std::string& error) const;
	/// The plain text; nothing, with `error` set, when the text is no base64 of a whole result or
	/// fails the check (a changed byte or associated text, or another key).
	std::optional<std::string> Decrypt(std::string_view text, std::string_view associated, std::string& error) const;

private:
	std::array<unsigned char, 32> m_key{};
	bool m_hasKey = false;
};

} // namespace Korvo
