/*
 * Derives a 256-bit key from the key text once, at construction, and then seals and opens texts
 * with it. Encrypt lays nonce, ciphertext and tag out in one buffer and encodes that buffer as
 * base64; Decrypt undoes the encoding, splits the buffer at the same offsets and returns the plain
 * text only after the tag has matched. Both answer a failure with nullopt and a message. The
 * associated text is not part of the result, so the caller must hand Decrypt the same one again.
 */
#include "Korvo/Save/SaveCipher.h"

#include <climits>
#include <memory>

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

namespace Korvo
{

namespace
{
// The two sizes fix the layout of a sealed text: a plain text of 10 bytes gives 12 + 10 + 16 = 38
// bytes, which become 52 base64 characters.
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
// Changing the salt changes every key, so files written before could no longer be read.
constexpr std::string_view kSalt = "Korvo.LocalSave.payload";

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

unsigned char* Bytes(std::string& text)
{
	return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(std::string_view text)
{
	return reinterpret_cast<const unsigned char*>(text.data());
}

bool DeriveKey(std::string_view keyText, unsigned char* key, size_t size)
{
	EVP_KDF* kdf = EVP_KDF_fetch(nullptr, "HKDF", nullptr);
	if (!kdf)
		return false;
	EVP_KDF_CTX* context = EVP_KDF_CTX_new(kdf);
	// The context holds its own reference to the algorithm, so this one can be released before the
	// context is used.
	EVP_KDF_free(kdf);
	if (!context)
		return false;
	char digest[] = "SHA256";
	// The parameters hold pointers, not copies, so the digest name, key text and salt must stay
	// alive until the derivation below has run.
	const OSSL_PARAM parameters[] = {
	    OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
	    OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, const_cast<char*>(keyText.data()), keyText.size()),
	    OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, const_cast<char*>(kSalt.data()), kSalt.size()),
	    OSSL_PARAM_construct_end()};
	const bool derived = EVP_KDF_derive(context, key, size, parameters) == 1;
	EVP_KDF_CTX_free(context);
	return derived;
}

std::string EncodeBase64(const std::string& bytes)
{
	// The extra character takes the terminating zero that EVP_EncodeBlock writes; the resize below
	// drops it again.
	std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
	const int written =
	    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
	                    reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
	text.resize(static_cast<size_t>(written));
	return text;
}

/// Only the one text EncodeBase64 gives for the bytes: OpenSSL's decoder alone would also take
/// blanks around the text and other values of the unused low bits.
std::optional<std::string> DecodeBase64(std::string_view text)
{
	if (text.size() % 4 != 0 || text.size() > INT_MAX)
		return std::nullopt;
	std::string bytes(text.size() / 4 * 3, '\0');
	if (EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size())) < 0)
		return std::nullopt;
	// EVP_DecodeBlock counts padding as zero bytes: "QQ==" decodes to three bytes, of which only
	// the first is data, so two are cut off.
	const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
	bytes.resize(bytes.size() - padding);
	if (EncodeBase64(bytes) != text)
		return std::nullopt;
	return bytes;
}

bool Fits(std::string_view text)
{
	// OpenSSL takes lengths as int; leaving room for nonce and tag keeps the whole sealed size
	// within int too.
	return text.size() <= static_cast<size_t>(INT_MAX) - kNonceSize - kTagSize;
}
} // namespace

SaveCipher::SaveCipher(std::string_view keyText)
{
	m_hasKey = !keyText.empty() && DeriveKey(keyText, m_key.data(), m_key.size());
}

std::optional<std::string> SaveCipher::Encrypt(std::string_view plain, std::string_view associated,
                                               std::string& error) const
{
	if (!m_hasKey)
	{
		error = "there is no key";
		return std::nullopt;
	}
	if (!Fits(plain) || !Fits(associated))
	{
		error = "the text is too long";
		return std::nullopt;
	}
	std::string sealed(kNonceSize + plain.size() + kTagSize, '\0');
	unsigned char* nonce = Bytes(sealed);
	unsigned char* body = nonce + kNonceSize;
	CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
	int length = 0;
	// The order matters: the nonce is drawn before it is used, the associated text goes in (with
	// no output buffer) before the plain text, and the tag can be read only after the final step.
	const bool done =
	    context && RAND_bytes(nonce, kNonceSize) == 1 &&
	    EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, m_key.data(), nonce) == 1 &&
	    EVP_EncryptUpdate(context.get(), nullptr, &length, Bytes(associated), static_cast<int>(associated.size())) ==
	        1 &&
	    EVP_EncryptUpdate(context.get(), body, &length, Bytes(plain), static_cast<int>(plain.size())) == 1 &&
	    EVP_EncryptFinal_ex(context.get(), body + length, &length) == 1 &&
	    EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, body + plain.size()) == 1;
	if (!done)
	{
		error = "the cipher failed";
		return std::nullopt;
	}
	return EncodeBase64(sealed);
}

std::optional<std::string> SaveCipher::Decrypt(std::string_view text, std::string_view associated,
                                               std::string& error) const
{
	if (!m_hasKey)
	{
		error = "there is no key";
		return std::nullopt;
	}
	const std::optional<std::string> sealed = DecodeBase64(text);
	// Exactly 28 bytes is valid and stands for an empty plain text; anything shorter would make
	// the subtraction below wrap around.
	if (!sealed || sealed->size() < kNonceSize + kTagSize || !Fits(associated))
	{
		error = "the enciphered text is not whole";
		return std::nullopt;
	}
	const size_t bodySize = sealed->size() - kNonceSize - kTagSize;
	const unsigned char* nonce = Bytes(std::string_view(*sealed));
	const unsigned char* body = nonce + kNonceSize;
	std::string plain(bodySize, '\0');
	CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
	int length = 0;
	// Plain bytes are written before they are authenticated. Only the final step compares the tag,
	// which must be set by then, so nothing in the buffer may be used until the whole chain has
	// succeeded.
	const bool done =
	    context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, m_key.data(), nonce) == 1 &&
	    EVP_DecryptUpdate(context.get(), nullptr, &length, Bytes(associated), static_cast<int>(associated.size())) ==
	        1 &&
	    EVP_DecryptUpdate(context.get(), Bytes(plain), &length, body, static_cast<int>(bodySize)) == 1 &&
	    EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize,
	                        const_cast<unsigned char*>(body + bodySize)) == 1 &&
	    EVP_DecryptFinal_ex(context.get(), Bytes(plain) + length, &length) == 1;
	if (!done)
	{
		error = "the enciphered text fails its check: it was changed or written with another key";
		return std::nullopt;
	}
	return plain;
}

} // namespace Korvo
