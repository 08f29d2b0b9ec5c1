/*
 * Checks that LocalSaveAnticheat enciphers with a key of its own, which LocalSave's key cannot
 * replace, while its plain files are the same for both classes. The last test swaps the settings
 * resource to show that a malformed key stops enciphered saving and leaves the other key usable.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Korvo/Save/LocalSaveAnticheat.h"
#include "common/DataFolderTest.h"
#include "engine/Log.h"
#include "engine/platform/Storage.h"

using Engine::Storage;
using Korvo::LocalSave;
using Korvo::LocalSaveAnticheat;

namespace
{
using LocalSaveAnticheatTest = DataFolderTest;
} // namespace

TEST_F(LocalSaveAnticheatTest, EncipheredFileIsReadBackWithItsOwnKeyOnly)
{
	LocalSaveAnticheat save;
	// Open() tells whether the file already exists, so false is the normal answer for a first
	// save.
	EXPECT_FALSE(save.Open("guard.dat", "2", true));
	ASSERT_TRUE(save.Save(std::string("gold 300")));
	EXPECT_EQ(save.Load<std::string>(), "gold 300");
	std::string version, json;
	EXPECT_EQ(save.Load<std::string>(version, json), "gold 300");
	EXPECT_EQ(version, "2");

	const std::string bytes = Bytes("guard.dat");
	EXPECT_EQ(bytes.find("gold"), std::string::npos) << "the payload is enciphered";
	std::string error;
	EXPECT_EQ(LocalSave::ReadFile(bytes, LocalSaveAnticheat::ENCRYPT_HASH_KEY(), version, json, error),
	          LocalSave::ReadStatus::Read);
	EXPECT_EQ(json, "\"gold 300\"");
	// The same bytes are tried with the other key. `json` still holds the text of the good read,
	// so finding it empty afterwards proves that a damaged read clears it.
	EXPECT_EQ(LocalSave::ReadFile(bytes, LocalSave::ENCRYPT_HASH_KEY(), version, json, error),
	          LocalSave::ReadStatus::Damaged)
	    << "the base key does not open it";
	EXPECT_TRUE(json.empty());
}

TEST_F(LocalSaveAnticheatTest, PlainFileIsTheBaseLayoutAndReadsEitherWay)
{
	LocalSaveAnticheat save;
	save.Open("plain.dat", "1", false);
	ASSERT_TRUE(save.Save(42));
	LocalSave base;
	base.Open("plain.dat", "1", false);
	EXPECT_EQ(base.Load<int>(), 42);
	EXPECT_EQ(save.Load<int>(), 42);
	// Length 1 and "1" for the version, flag 0, length 2 and "42" make six bytes. The explicit
	// size keeps the zero byte from ending the string, and the split literals keep digits out of
	// the hex escapes.
	EXPECT_EQ(Bytes("plain.dat"), std::string("\x01"
	                                          "1\x00\x02"
	                                          "42",
	                                          6));
}

TEST_F(LocalSaveAnticheatTest, KeyIsThreeDigitsAndWithoutOneNothingIsWritten)
{
	const std::string key = LocalSaveAnticheat::ENCRYPT_HASH_KEY();
	ASSERT_EQ(key.size(), 3u);
	EXPECT_EQ(key.find_first_not_of("0123456789"), std::string::npos);
	EXPECT_NE(key, LocalSave::ENCRYPT_HASH_KEY());

	// The values break the three-digit rule by being empty, one digit short, one too long, mixed
	// with a letter, and led by a blank, which must not be trimmed away.
	for (const char* value : {"", "50", "5090", "5a9", " 509"})
	{
		TempFolder resources;
		resources.Write("LocalSaveSetting.json",
		                std::string(R"({"type": "Korvo.LocalSaveSetting", "fields": {"encryptHashKey": "qvlrmtzh", )"
		                            R"("anticheatHashKey": ")") +
		                    value + "\"}}");
		Engine::Resources::SetRoot(resources.Path());
		EXPECT_EQ(LocalSaveAnticheat::ENCRYPT_HASH_KEY(), "") << value;
		EXPECT_EQ(LocalSave::ENCRYPT_HASH_KEY(), "qvlrmtzh") << "the base key stays usable";

		Engine::LogCapture log;
		LocalSaveAnticheat save;
		save.Open("guard.dat", "1", true);
		// Without a key the save fails outright and does not fall back to a plain file.
		EXPECT_FALSE(save.Save(std::string("x"))) << value;
		EXPECT_FALSE(save.IsFileExist());
		EXPECT_TRUE(log.Contains("no usable key")) << log.Text();
	}
}
