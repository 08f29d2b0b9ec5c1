/*
 * Pins down the save file byte by byte and how LocalSave behaves around it: round trips, refusals,
 * damaged files and a writer killed halfway. A file is a version text, a flag byte and a payload,
 * where each text has a 7-bit encoded length in front and flag 0 means plain JSON. Many tests put
 * hand-made bytes in place and then load them through an opened LocalSave, which should either
 * return the whole record or nothing. Damaged files are moved aside under a new name, so the tests
 * also compare the folder's contents.
 */
#include <algorithm>
#include <csignal>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "common/DataFolderTest.h"
#include "common/KilledWriter.h"
#include <nlohmann/json.hpp>

#include "Korvo/Save/LocalSave.h"
#include "Korvo/Save/LocalSaveSetting.h"
#include "Korvo/Save/SaveCipher.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TempFolder.h"
#include "engine/platform/BinaryReader.h"
#include "engine/platform/BinaryWriter.h"
#include "engine/platform/Storage.h"

using Engine::Storage;
using Korvo::LocalSave;

namespace KorvoTest
{
struct Progress
{
	int counter = 0;
	std::string text;
	bool operator==(const Progress&) const = default;
};

// The JSON library finds this by argument-dependent lookup, so it has to stay in the namespace of
// Progress. The ordered type keeps "counter" before "text", which the tests comparing exact JSON
// text rely on.
void to_json(nlohmann::ordered_json& json, const Progress& progress)
{
	json = {{"counter", progress.counter}, {"text", progress.text}};
}

// at() throws when a field is missing and get_to() when its type does not fit, so {"counter":1}
// cannot pass as a record with an empty text.
void from_json(const nlohmann::ordered_json& json, Progress& progress)
{
	json.at("counter").get_to(progress.counter);
	json.at("text").get_to(progress.text);
}
} // namespace KorvoTest

using KorvoTest::Progress;

namespace
{
/// Every test saves into a folder of its own, with the shipped settings.
class LocalSaveTest : public DataFolderTest
{
protected:
	/// The names in the data folder, temporary files included.
	std::vector<std::string> Entries() const
	{
		std::vector<std::string> names;
		for (const auto& entry : std::filesystem::directory_iterator(Storage::DataFolder()))
			names.push_back(entry.path().filename().string());
		// Directory iteration has no fixed order, so the names are sorted before tests compare the
		// whole list.
		std::sort(names.begin(), names.end());
		return names;
	}
	/// The one file moved aside for `name`, or empty.
	std::string SetAside(const std::string& name) const
	{
		// With several matches the last in sorted order would win, so tests that loop over damaged
		// files remove each one before the next case.
		std::string found;
		for (const std::string& entry : Entries())
			if (entry.starts_with(name + ".bad-"))
				found = entry;
		return found;
	}
};

// Encodes a length seven bits at a time, low bits first, with the high bit set while more follow:
// 2000 is 15 * 128 + 80 and becomes D0 0F.
std::string Prefix(size_t length)
{
	Engine::BinaryWriter writer;
	writer.Write7BitEncoded(length);
	return writer.Bytes();
}
} // namespace

TEST_F(LocalSaveTest, PlainFileIsVersionFlagAndLengthPrefixedJson)
{
	// The JSON text is two quotes longer than the string. 125 letters give 127, the largest
	// one-byte length (7F); 126 give 128, the first to need two bytes (80 01); 198 give 200, which
	// is 128 + 72 (C8 01).
	const struct
	{
		size_t textLength;
		std::string prefix;
	} cases[] = {{0, "\x02"}, {125, "\x7F"}, {126, std::string("\x80\x01")}, {198, std::string("\xC8\x01")}};
	for (const auto& c : cases)
	{
		LocalSave save;
		EXPECT_FALSE(save.Open("TestData", "1", false)) << "no file yet";
		const std::string text(c.textLength, 'k');
		ASSERT_TRUE(save.Save(text));
		EXPECT_TRUE(save.IsFileExist());
		const std::string json = "\"" + text + "\"";
		EXPECT_EQ(Bytes("TestData"), std::string("\x01"
		                                         "1\x00",
		                                         3) +
		                                 c.prefix + json)
		    << "a JSON text of " << json.size() << " bytes";
		EXPECT_EQ(save.Load<std::string>(), text);
		EXPECT_EQ(save.LoadVersion(), "1");
		EXPECT_TRUE(LocalSave().Open("TestData", "1", false));
		// Deleted so that Open() finds no file again in the next case.
		save.DeleteData();
	}
}

TEST_F(LocalSaveTest, ShortSaveOverALongOneLeavesOnlyTheShortFile)
{
	LocalSave save;
	save.Open("user.dat", "0.1.0", true);
	ASSERT_TRUE(save.Save(Progress{1, std::string(5000, 'a')}));
	// Writing over the first file in place without cutting it would leave thousands of old bytes
	// after the payload, which the Remaining() check below would count.
	ASSERT_TRUE(save.Save(Progress{2, "b"}));
	std::string version, json;
	EXPECT_EQ(save.Load<Progress>(version, json), (Progress{2, "b"}));
	EXPECT_EQ(version, "0.1.0");
	EXPECT_EQ(json, R"({"counter":2,"text":"b"})");
	const std::string bytes = Bytes("user.dat");
	Engine::BinaryReader reader(bytes);
	std::string storedVersion, payload;
	uint8_t flag = 0;
	ASSERT_TRUE(reader.ReadString(storedVersion) && reader.ReadByte(flag) && reader.ReadString(payload));
	EXPECT_EQ(reader.Remaining(), 0u) << "nothing of the longer file stays behind";
	EXPECT_EQ(Entries(), std::vector<std::string>{"user.dat"}) << "no temporary file is left";

	Engine::LogCapture log;
	// C3 announces a two-byte character, but 28 is no continuation byte, so the text cannot be
	// serialized. The save has to fail before it touches the existing file.
	EXPECT_FALSE(save.Save(Progress{3, "\xC3\x28"})) << "a record with broken UTF-8 has no JSON text";
	EXPECT_TRUE(log.Contains("cannot be written as JSON")) << log.Text();
	EXPECT_EQ(save.Load<Progress>(), (Progress{2, "b"})) << "the last save stays";
}

TEST_F(LocalSaveTest, EncipheredFileLoadsTheSameRecordAsAPlainOne)
{
	const Progress progress{7, "가나다 \"quoted\" \\ line\nbreak"};
	LocalSave plain, enciphered;
	plain.Open("plain.dat", "1", false);
	enciphered.Open("secret.dat", "1", true);
	ASSERT_TRUE(plain.Save(progress));
	ASSERT_TRUE(enciphered.Save(progress));
	EXPECT_EQ(plain.Load<Progress>(), progress);
	EXPECT_EQ(enciphered.Load<Progress>(), progress);

	const std::string bytes = Bytes("secret.dat");
	// The version "1" takes two bytes, its length and the digit, so the flag sits at index 2.
	EXPECT_EQ(bytes[2], '\x01') << "the flag byte";
	EXPECT_EQ(bytes.find("counter"), std::string::npos) << "the JSON is not readable in the file";
	std::string version, json, error;
	EXPECT_EQ(LocalSave::ReadFile(bytes, LocalSave::ENCRYPT_HASH_KEY(), version, json, error),
	          LocalSave::ReadStatus::Read);
	EXPECT_EQ(json, Korvo::JsonConvertHelper::SerializeObject(progress));

	// Only the flag changes here. That the record still loads shows that the cipher's check does
	// not cover the exact flag value.
	std::string raised = bytes;
	raised[2] = '\x07';
	ASSERT_TRUE(Storage::WriteAtomically(DataFile("secret.dat"), raised));
	EXPECT_EQ(enciphered.Load<Progress>(), progress) << "any flag other than 0 reads as enciphered";
}

TEST_F(LocalSaveTest, ShippedKeySettingIsEightLowercaseLettersAndAMalformedOneIsRefused)
{
	const std::string key = Korvo::LocalSaveSetting::EncryptHashKey();
	ASSERT_EQ(key.size(), 8u);
	EXPECT_EQ(key.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
	EXPECT_EQ(LocalSave::ENCRYPT_HASH_KEY(), key);

	// A key must be exactly eight lowercase letters. These are empty, seven letters, nine letters,
	// capitals, seven letters with a trailing blank, and eight characters with a digit among them.
	for (const char* value : {"", "qvlrmtz", "qvlrmtzhx", "QVLRMTZH", "qvlrmtz ", "qvlr1tzh"})
	{
		TempFolder resources;
		resources.Write("LocalSaveSetting.json",
		                std::string(R"({"type": "Korvo.LocalSaveSetting", "fields": {"encryptHashKey": ")") + value +
		                    "\"}}");
		Engine::Resources::SetRoot(resources.Path());
		EXPECT_EQ(LocalSave::ENCRYPT_HASH_KEY(), "") << value;
	}
}

TEST_F(LocalSaveTest, TamperedEncipheredFileIsMovedAsideWhole)
{
	LocalSave save;
	save.Open("user.dat", "0.1.0", true);
	ASSERT_TRUE(save.Save(Progress{3, "gold"}));
	const std::string good = Bytes("user.dat");
	Engine::BinaryReader reader(good);
	std::string version, payload;
	uint8_t flag = 0;
	ASSERT_TRUE(reader.ReadString(version) && reader.ReadByte(flag) && reader.ReadString(payload));
	std::string error;
	std::string flipped = payload;
	// An 'A' becomes 'B' and anything else becomes 'A', so the byte is sure to change whatever the
	// cipher produced.
	flipped[payload.size() / 2] = flipped[payload.size() / 2] == 'A' ? 'B' : 'A';
	// Intact in itself and made for the same version and record, so only the key can give it away.
	const std::string otherKey =
	    *Korvo::SaveCipher("abcdefgh").Encrypt(R"({"counter":3,"text":"gold"})", version, error);

	// MakeFile() writes correct lengths around each payload, so the refusal has to come from the
	// contents. The version case shows that the payload is tied to the version text it was
	// enciphered with, and the last that an object opened as enciphered refuses plain files.
	const struct
	{
		const char* what;
		std::string bytes;
	} cases[] = {
	    {"a changed byte", LocalSave::MakeFile(version, true, flipped)},
	    {"another version text", LocalSave::MakeFile("9.9.9", true, payload)},
	    {"another key", LocalSave::MakeFile(version, true, otherKey)},
	    {"a cut payload", LocalSave::MakeFile(version, true, payload.substr(0, payload.size() - 8))},
	    {"a plain payload marked enciphered", LocalSave::MakeFile(version, true, R"({"counter":3,"text":"gold"})")},
	    {"a forged save marked plain", LocalSave::MakeFile(version, false, R"({"counter":999999,"text":"gold"})")},
	};
	for (const auto& c : cases)
	{
		ASSERT_TRUE(Storage::WriteAtomically(DataFile("user.dat"), c.bytes));
		Engine::LogCapture log;
		EXPECT_EQ(save.Load<Progress>(), std::nullopt) << c.what;
		EXPECT_TRUE(log.Contains(DataFile("user.dat").string())) << c.what << ": " << log.Text();
		EXPECT_TRUE(log.Contains("changed or written with another key") || log.Contains("not whole") ||
		            log.Contains("marked plain, but this save is always enciphered"))
		    << log.Text();
		EXPECT_FALSE(save.IsFileExist()) << c.what;
		const std::string aside = SetAside("user.dat");
		ASSERT_FALSE(aside.empty()) << c.what;
		EXPECT_EQ(Bytes(aside), c.bytes) << "kept as it was: " << c.what;
		// Cleared away so that SetAside() cannot find this file in the next case.
		std::filesystem::remove(DataFile(aside));
	}
	EXPECT_TRUE(save.Save(Progress{4, "again"})) << "a new save is written once the damaged file is aside";
	EXPECT_EQ(save.Load<Progress>(), (Progress{4, "again"}));
}

TEST_F(LocalSaveTest, DamagedOrForeignFileIsReportedByNameAndKeptAside)
{
	// Seven bytes: the length 5, five characters of version and a flag of 0 for plain.
	const std::string head = std::string("\x05"
	                                     "0.1.0\x00",
	                                     7);
	// The cases go from the outer layout inward. The first five break off before a field is
	// complete, such as a length of 16 followed by only ten bytes. The others have correct
	// lengths, 13 for {"counter":1} for instance, so the load gets as far as parsing the JSON or
	// building the record.
	const struct
	{
		const char* what;
		std::string bytes;
		const char* reason;
	} cases[] = {
	    {"an empty file", "", "cut short"},
	    {"a version text cut short",
	     "\x05"
	     "0.1",
	     "cut short"},
	    {"no flag",
	     "\x05"
	     "0.1.0",
	     "cut short"},
	    {"a payload cut short", head + "\x10{\"counter\"", "cut short"},
	    {"a length of ten bytes", head + std::string(10, '\xFF'), "cut short"},
	    {"a payload that is no JSON", head + "\x05{oops", "no JSON"},
	    {"broken UTF-8 in the JSON", head + "\x06[\"\xC3\x28\"]", "no JSON"},
	    {"JSON nested too deep", head + Prefix(2000) + std::string(1000, '[') + std::string(1000, ']'), "deeper"},
	    {"JSON of another shape", head + "\x05[1,2]", "not the record"},
	    {"a record missing a field", head + "\x0D{\"counter\":1}", "not the record"},
	};
	for (const auto& c : cases)
	{
		ASSERT_TRUE(Storage::WriteAtomically(DataFile("user.dat"), c.bytes));
		LocalSave save;
		EXPECT_TRUE(save.Open("user.dat", "0.1.0", false));
		Engine::LogCapture log;
		// Filled beforehand, so that a failed load which leaves its output arguments untouched is
		// noticed.
		std::string version = "stale", json = "stale";
		EXPECT_EQ(save.Load<Progress>(version, json), std::nullopt) << c.what;
		EXPECT_EQ(version, "") << c.what;
		EXPECT_EQ(json, "") << c.what;
		EXPECT_TRUE(log.Contains("save file " + DataFile("user.dat").string() + " cannot be loaded")) << log.Text();
		EXPECT_TRUE(log.Contains(c.reason)) << c.what << ": " << log.Text();
		const std::string aside = SetAside("user.dat");
		ASSERT_FALSE(aside.empty()) << c.what;
		EXPECT_TRUE(log.Contains(aside)) << "the message says where the file went";
		EXPECT_EQ(Bytes(aside), c.bytes) << c.what;
		EXPECT_EQ(Entries(), std::vector<std::string>{aside}) << c.what;
		std::filesystem::remove(DataFile(aside));
	}

	// The length promises five characters and only three follow. LoadVersion() reports this but
	// leaves the file where it is, unlike Load().
	ASSERT_TRUE(Storage::WriteAtomically(DataFile("user.dat"), "\x05"
	                                                           "0.1"));
	LocalSave save;
	save.Open("user.dat", "0.1.0", false);
	Engine::LogCapture log;
	EXPECT_EQ(save.LoadVersion(), "");
	EXPECT_TRUE(log.Contains(DataFile("user.dat").string() + ": its version text is cut short")) << log.Text();
	EXPECT_TRUE(save.IsFileExist()) << "reading the version moves nothing";
}

TEST_F(LocalSaveTest, WithoutAKeyAnEncipheredFileIsLeftInPlaceAndNotWrittenOver)
{
	LocalSave save;
	save.Open("user.dat", "0.1.0", true);
	ASSERT_TRUE(save.Save(Progress{5, "kept"}));
	const std::string before = Bytes("user.dat");

	TempFolder noSettings;
	// A folder without the settings file leaves the program without a key. A file that cannot be
	// opened for that reason may be intact, so it must be neither moved aside nor replaced.
	Engine::Resources::SetRoot(noSettings.Path());
	Engine::LogCapture log;
	EXPECT_EQ(save.Load<Progress>(), std::nullopt);
	EXPECT_TRUE(log.Contains("LocalSaveSetting")) << log.Text();
	EXPECT_TRUE(log.Contains("left in place")) << log.Text();
	EXPECT_FALSE(save.Save(Progress{6, "lost?"}));
	LocalSave plainOverIt;
	plainOverIt.Open("other.dat", "1", true);
	EXPECT_FALSE(plainOverIt.Save(Progress{1, "x"})) << "nothing is written without a key";
	EXPECT_FALSE(plainOverIt.IsFileExist());

	Engine::Resources::SetRoot(KORVO_SOURCE_DIR "/Resources");
	// The key is back, yet the object remembers that its file could not be read. Only another
	// Open() lifts the refusal, so code that restores the settings must open the save again before
	// writing.
	EXPECT_FALSE(save.Save(Progress{6, "lost?"})) << "this object still refuses until it is opened again";
	EXPECT_EQ(Bytes("user.dat"), before);
	save.Open("user.dat", "0.1.0", true);
	EXPECT_EQ(save.Load<Progress>(), (Progress{5, "kept"}));
	EXPECT_TRUE(SetAside("user.dat").empty());
}

TEST_F(LocalSaveTest, NamesThatWouldLeaveTheDataFolderAreRefused)
{
	// Covers the empty name, the folder itself, its parent, a climbing path, a subfolder and an
	// absolute path. Even "sub/user.dat", which would stay inside the data folder, is refused, so
	// a name may hold no directory part.
	for (const char* name : {"", ".", "..", "../escape.dat", "sub/user.dat", "/tmp/korvo-escape.dat"})
	{
		LocalSave save;
		Engine::LogCapture log;
		EXPECT_FALSE(save.Open(name, "1", false)) << name;
		EXPECT_TRUE(log.Contains("is refused")) << name;
		// A refused name leaves the object without a path, and later calls on it must fail without
		// creating a file.
		EXPECT_FALSE(save.Save(Progress{1, "x"})) << name;
		EXPECT_EQ(save.Load<Progress>(), std::nullopt) << name;
		EXPECT_TRUE(save.FullPath().empty()) << name;
	}
	EXPECT_FALSE(std::filesystem::exists(folder / "escape.dat"));
	EXPECT_FALSE(std::filesystem::exists("/tmp/korvo-escape.dat"));
	EXPECT_TRUE(Entries().empty());
}

TEST_F(LocalSaveTest, StaticHelpersWriteOnlyOverFilesThatExist)
{
	EXPECT_FALSE(LocalSave::SaveData(DataFile("missing.dat"), "1", "{}")) << "SaveData creates nothing";
	EXPECT_FALSE(std::filesystem::exists(DataFile("missing.dat")));
	// Set to "x" so that the check for empty strings proves that a missing file clears both.
	std::string version = "x", json = "x", error;
	EXPECT_EQ(LocalSave::LoadData(DataFile("missing.dat"), version, json, error), LocalSave::ReadStatus::Missing);
	EXPECT_EQ(version + json, "");
	EXPECT_EQ(LocalSave::LoadData(DataFile("missing.dat")), "");

	LocalSave save;
	save.Open("kept.dat", "2", true);
	ASSERT_TRUE(save.Save(Progress{1, "x"}));
	// SaveData() does not keep the flag of the file it replaces: an enciphered save becomes a
	// plain one with version "3". The object opened as enciphered can still read that version but
	// refuses the record.
	ASSERT_TRUE(LocalSave::SaveData(DataFile("kept.dat"), "3", "{ \"counter\" : 9, \"text\" : \"y\" }"));
	EXPECT_EQ(Bytes("kept.dat")[2], '\x00') << "written plain";
	EXPECT_EQ(LocalSave::LoadData(DataFile("kept.dat")), R"({"counter":9,"text":"y"})") << "printed compact again";
	EXPECT_EQ((*LocalSave::LoadJsonObject(DataFile("kept.dat")))["counter"], 9);
	EXPECT_EQ(save.LoadVersion(), "3");
	// A save kept enciphered takes no plain file: that would be a forgery past the cipher's check.
	EXPECT_EQ(save.Load<Progress>(), std::nullopt);
	EXPECT_FALSE(save.IsFileExist()) << "moved aside as damaged";

	// The file has already been moved aside, so both DeleteData() calls check that deleting
	// nothing does no harm.
	save.DeleteData();
	EXPECT_FALSE(save.IsFileExist());
	save.DeleteData();
	EXPECT_EQ(save.LoadVersion(), "");
}

// Each round continues the file left by the one before: a writer process saves rising counters
// until it is killed, and the test then loads what remains.
TEST_F(LocalSaveTest, KilledWhileSavingTheFileIsTheOldOrTheNewOneWhole)
{
	// Length and letter both follow from the counter, so a mixture of two saves would show.
	// Counter 1 gives 43001 times 'b', and counter 2 gives 46002 times 'c'.
	const auto textOf = [](int counter)
	{ return std::string(40000 + counter % 7 * 3001, static_cast<char>('a' + counter % 26)); };
	// A fixed seed gives the same pauses on every run with the same standard library.
	std::mt19937 random(14);
	std::uniform_int_distribution<int> pauses(0, 3000);
	for (int round = 0; round < 12; ++round)
	{
		// Right after an acknowledgement the writer is only starting its next save; a pause of
		// its own length for every round lets the kill fall anywhere in it.
		const int acknowledged = KillWhileWriting(
		    [&textOf](const std::function<void(int)>& ack)
		    {
			    LocalSave save;
			    save.Open("user.dat", "0.1.0", true);
			    // Going on from the last counter keeps the numbers rising across rounds. Starting
			    // at 1 again would make the comparison with the acknowledged number meaningless.
			    const std::optional<Progress> last = save.Load<Progress>();
			    for (int i = last ? last->counter + 1 : 1;; ++i)
			    {
				    // The counter is acknowledged only after Save() has succeeded. On failure
				    // _exit() ends the writer at once, without running the exit handlers of the
				    // test program.
				    if (!save.Save(Progress{i, textOf(i)}))
					    _exit(4);
				    ack(i);
			    }
		    },
		    2 + round * 3, static_cast<unsigned>(pauses(random)));

		LocalSave save;
		ASSERT_TRUE(save.Open("user.dat", "0.1.0", true));
		Engine::LogCapture log;
		const std::optional<Progress> loaded = save.Load<Progress>();
		ASSERT_TRUE(loaded) << "round " << round << ": " << log.Text();
		// The kill may fall after a new file is in place but before its acknowledgement, so with
		// 10 acknowledged both 10 and 11 are right. A 9 would mean that a finished save was lost.
		EXPECT_GE(loaded->counter, acknowledged) << "a finished save stays";
		EXPECT_LE(loaded->counter, acknowledged + 1);
		EXPECT_EQ(loaded->text, textOf(loaded->counter)) << "round " << round;
		// A file set aside would mean that a load, here or in the writer, had found a half-written
		// save.
		EXPECT_TRUE(SetAside("user.dat").empty());
	}
}
