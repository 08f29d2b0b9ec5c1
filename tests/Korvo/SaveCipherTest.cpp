/*
 * Checks that a text sealed under a key and a version opens again only with both unchanged.
 * Encrypt gives base64 text and Decrypt gives the plain text back, or an empty result and a
 * message in the error string. Damaged texts and mismatched keys or versions have to fail in that
 * way and never yield wrong text.
 */
#include <string>

#include <gtest/gtest.h>

#include "Korvo/Save/SaveCipher.h"

using Korvo::SaveCipher;

TEST(SaveCipherTest, TextsComeBackWholeUnderTheSameKeyAndVersion)
{
	const SaveCipher cipher("qvlrmtzh");
	ASSERT_TRUE(cipher.HasKey());
	std::string error;
	// The length is given because the text holds a zero byte, at which a plain literal would end
	// after "a". The blank before the c ends the hex escape, which would otherwise take the c in
	// as a digit.
	const std::string binary("a\0b\xFF\x80 c", 7);
	for (const std::string& plain : {std::string(), std::string("{}"), binary, std::string(100000, 'x')})
	{
		const std::optional<std::string> sealed = cipher.Encrypt(plain, "0.1.0", error);
		ASSERT_TRUE(sealed) << error;
		EXPECT_EQ(sealed->find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
		          std::string::npos)
		    << "the result is text";
		EXPECT_EQ(cipher.Decrypt(*sealed, "0.1.0", error), plain) << error;
		EXPECT_EQ(SaveCipher("qvlrmtzh").Decrypt(*sealed, "0.1.0", error), plain) << "the key is the key text's";
	}
	// Equal inputs give different results, so sealed texts can't be compared to find out whether
	// the data changed.
	EXPECT_NE(cipher.Encrypt("{}", "1", error), cipher.Encrypt("{}", "1", error)) << "a fresh nonce every time";
}

TEST(SaveCipherTest, AnyChangeAnotherKeyOrAnotherVersionFailsTheCheck)
{
	const SaveCipher cipher("qvlrmtzh");
	std::string error;
	const std::string sealed = *cipher.Encrypt(R"({"game":{},"gold":120})", "0.1.0", error);
	const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
	for (size_t at = 0; at < sealed.size() && sealed[at] != '='; ++at)
	{
		std::string changed = sealed;
		// Swaps one character for the next in the alphabet, with the last one, at 63, wrapping
		// round to 0. The text stays valid base64, so the decoding alone can't be what rejects it.
		changed[at] = digits[(digits.find(changed[at]) + 1) % digits.size()];
		EXPECT_FALSE(cipher.Decrypt(changed, "0.1.0", error)) << "a change at " << at;
	}
	const struct
	{
		const char* what;
		std::string text;
		const char* version;
		const char* key;
	} cases[] = {
	    {"another version", sealed, "0.1.1", "qvlrmtzh"},
	    {"another key", sealed, "0.1.0", "qvlrmtzi"},
	    {"cut short", sealed.substr(0, sealed.size() - 4), "0.1.0", "qvlrmtzh"},
	    {"too short for a nonce and tag", "AAAA", "0.1.0", "qvlrmtzh"},
	    {"blanks around", " " + sealed, "0.1.0", "qvlrmtzh"},
	    {"no base64", "!!!!", "0.1.0", "qvlrmtzh"},
	    {"empty", "", "0.1.0", "qvlrmtzh"},
	};
	for (const auto& c : cases)
	{
		// Emptied for each case, so that a message from the case before can't pass for this one's.
		error.clear();
		EXPECT_FALSE(SaveCipher(c.key).Decrypt(c.text, c.version, error)) << c.what;
		EXPECT_FALSE(error.empty()) << c.what;
	}

	const SaveCipher keyless("");
	EXPECT_FALSE(keyless.HasKey());
	EXPECT_FALSE(keyless.Encrypt("{}", "1", error));
	EXPECT_FALSE(keyless.Decrypt(sealed, "0.1.0", error));
}
