/*
 * Checks file storage against real files in temporary folders, and the binary format in memory.
 * Storage cases write, move or open files and then look at the folder itself, with LogCapture
 * showing that failures and clean-ups are reported. Binary cases pass a writer's bytes to a
 * reader, whole or cut short; values must be read in the order in which they were written, as the
 * format carries no field names.
 */
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/Log.h"
#include "engine/platform/BinaryReader.h"
#include "engine/platform/BinaryWriter.h"
#include "engine/platform/Storage.h"

using namespace Engine;

TEST(StorageTest, AtomicWriteReplacesTheFileAndLeavesNoTemporaryBehind)
{
	TempFolder folder;
	const auto file = folder / "save.dat";
	ASSERT_TRUE(Storage::WriteAtomically(file, std::string(5000, 'x')));
	ASSERT_TRUE(Storage::WriteAtomically(file, "short"));
	EXPECT_EQ(Storage::ReadAll(file), "short") << "a shorter write leaves no old bytes behind";
	// The save must be the sole entry, so a temporary file left by either write would raise the
	// count.
	int entries = 0;
	for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
		++entries;
	EXPECT_EQ(entries, 1);

	LogCapture log;
	// The missing folder is not created: the write fails, and the existing save stays as it was.
	EXPECT_FALSE(Storage::WriteAtomically(folder / "missing" / "save.dat", "x"));
	EXPECT_TRUE(log.Contains("missing/save.dat"));
	EXPECT_EQ(Storage::ReadAll(file), "short");
}

TEST(StorageTest, MovingAsideKeepsEveryDamagedCopyUnderItsOwnName)
{
	TempFolder folder;
	const auto file = folder / "user.dat";
	std::vector<std::filesystem::path> moved;
	// The rounds run fast enough to share a second, so a name built from the time alone would not
	// keep the copies apart.
	for (const char* text : {"first", "second", "third"})
	{
		ASSERT_TRUE(Storage::WriteAtomically(file, text));
		const std::optional<std::filesystem::path> to = Storage::MoveAside(file);
		ASSERT_TRUE(to);
		EXPECT_TRUE(to->filename().string().starts_with("user.dat.bad-")) << *to;
		EXPECT_EQ(Storage::ReadAll(*to), text);
		EXPECT_FALSE(std::filesystem::exists(file));
		moved.push_back(*to);
	}
	EXPECT_NE(moved[0], moved[1]) << "a copy moved aside in the same second does not replace the one before";
	EXPECT_NE(moved[1], moved[2]);
	EXPECT_FALSE(Storage::MoveAside(file)) << "nothing to move";
}

TEST(StorageTest, DataFolderFollowsTheXdgRulesAndKeepsNamesInside)
{
	const char* oldXdg = std::getenv("XDG_DATA_HOME");
	// Copied, because setenv may invalidate the pointer from getenv. The pointer itself is later
	// tested only for null, to tell an unset variable from an empty one.
	const std::string saved = oldXdg ? oldXdg : "";
	setenv("XDG_DATA_HOME", "/srv/data", 1);
	EXPECT_EQ(Storage::DefaultDataFolder("korvo-game"), "/srv/data/korvo-game");
	// The XDG rules accept absolute paths only, so this falls back to the folder under HOME.
	setenv("XDG_DATA_HOME", "relative/ignored", 1);
	EXPECT_EQ(Storage::DefaultDataFolder("korvo-game"),
	          std::filesystem::path(std::getenv("HOME")) / ".local/share/korvo-game");
	if (oldXdg)
		setenv("XDG_DATA_HOME", saved.c_str(), 1);
	else
		unsetenv("XDG_DATA_HOME");

	TempFolder folder;
	ASSERT_TRUE(Storage::SetDataFolder(folder / "deep" / "data"));
	EXPECT_TRUE(std::filesystem::is_directory(folder / "deep" / "data"));
	EXPECT_EQ(Storage::PathOf("user.dat"), Storage::DataFolder() / "user.dat");
	for (const char* unsafe : {"", ".", "..", "../x", "a/b", "/etc/passwd"})
		EXPECT_FALSE(Storage::PathOf(unsafe)) << unsafe;
}

TEST(BinaryTest, StringsCarrySevenBitLengthPrefixes)
{
	// Each byte holds seven bits, lowest first, with the top bit set while more follow: 200 is
	// 0x48 with that bit, 0xC8, then 0x01.
	const struct
	{
		size_t length;
		std::string prefix;
	} cases[] = {{0, "\x00"}, {127, "\x7F"}, {128, "\x80\x01"}, {200, "\xC8\x01"}, {16384, "\x80\x80\x01"}};
	for (const auto& c : cases)
	{
		BinaryWriter writer;
		writer.WriteString(std::string(c.length, 'a'));
		// The literal "\x00" makes an empty string, as its first character ends it, so the single
		// zero byte is rebuilt here.
		const std::string prefix(c.prefix.empty() ? std::string(1, '\0') : c.prefix);
		EXPECT_EQ(writer.Bytes().substr(0, prefix.size()), prefix) << c.length;
		BinaryReader reader(writer.Bytes());
		std::string back;
		ASSERT_TRUE(reader.ReadString(back));
		EXPECT_EQ(back.size(), c.length);
		EXPECT_EQ(reader.Remaining(), 0u);
	}
}

TEST(BinaryTest, DamagedBytesFailInsteadOfReadingPastTheEnd)
{
	BinaryWriter writer;
	writer.WriteString("1");
	writer.WriteBool(true);
	writer.WriteInt32(-5);
	writer.WriteString("payload");
	BinaryReader whole(writer.Bytes());
	std::string version, payload;
	bool flag = false;
	int32_t number = 0;
	ASSERT_TRUE(whole.ReadString(version) && whole.ReadBool(flag) && whole.ReadInt32(number) &&
	            whole.ReadString(payload));
	EXPECT_EQ(version, "1");
	EXPECT_TRUE(flag);
	EXPECT_EQ(number, -5);
	EXPECT_EQ(payload, "payload");

	// Each cut drops at least the last byte, so one of the four reads must fail, and the reader
	// must remember it.
	for (size_t cut = 0; cut < writer.Bytes().size(); ++cut)
	{
		BinaryReader reader(std::string_view(writer.Bytes()).substr(0, cut));
		const bool complete = reader.ReadString(version) && reader.ReadBool(flag) && reader.ReadInt32(number) &&
		                      reader.ReadString(payload);
		EXPECT_FALSE(complete) << "cut at " << cut;
		EXPECT_TRUE(reader.Failed());
	}
	std::string text;
	// The prefix decodes to 4294967295. The literal is split because a, b and c are hex digits and
	// would otherwise join the \x0F escape.
	BinaryReader huge("\xFF\xFF\xFF\xFF\x0F"
	                  "abc");
	EXPECT_FALSE(huge.ReadString(text)) << "a length beyond the bytes fails";
	uint64_t value = 0;
	// Ten bytes of seven bits are enough for 64 bits, so an eleventh continuation byte cannot
	// belong to a valid number.
	const std::string unfinished(11, '\x80');
	BinaryReader endless(unfinished);
	EXPECT_FALSE(endless.Read7BitEncoded(value));
}

TEST(StorageTest, OpeningTheDataFolderRemovesTemporariesOfWritesThatNeverFinished)
{
	TempFolder folder;
	const auto past =
	    std::filesystem::file_time_type::clock::now() - std::chrono::seconds(Storage::kStaleTemporarySeconds + 60);
	const auto stale = folder.Write(".UserData.aB3dE9", "half a save");
	std::filesystem::last_write_time(stale, past);
	const auto fresh = folder.Write(".UserData.Zz0123", "a write going on now");
	// Old enough to be removed, but its ending has four characters where a temporary name has six
	// letters or digits.
	const auto look = folder.Write(".UserData.keep", "not a temporary name");
	std::filesystem::last_write_time(look, past);
	const auto save = folder.Write("UserData", "the save");
	std::filesystem::last_write_time(save, past);

	LogCapture log;
	ASSERT_TRUE(Storage::SetDataFolder(folder.Path()));
	EXPECT_FALSE(std::filesystem::exists(stale));
	EXPECT_TRUE(log.Contains(".UserData.aB3dE9")) << log.Text();
	EXPECT_TRUE(std::filesystem::exists(fresh)) << "a write of another process may still own it";
	EXPECT_TRUE(std::filesystem::exists(look));
	EXPECT_EQ(Storage::ReadAll(save), "the save");

	EXPECT_TRUE(Storage::IsTemporaryName(".preferences.db.x1Y2z3"));
	for (const char* name : {"UserData", ".UserData", "..abcdef", ".UserData.abc-ef", ".UserData.abcdefg"})
		EXPECT_FALSE(Storage::IsTemporaryName(name)) << name;
}

TEST(StorageTest, ReadingNeverFollowsALink)
{
	TempFolder folder;
	const auto secret = folder.Write("outside/secret", "not the game's");
	std::filesystem::create_symlink(secret, folder / "UserData");
	EXPECT_EQ(Storage::ReadAll(folder / "UserData"), std::nullopt);
	// The target can be read by its own path, so the refusal above is due to the link.
	EXPECT_EQ(Storage::ReadAll(secret), "not the game's");
}

TEST(StorageTest, AtomicWriteGivesTheFileItsModeFromTheStart)
{
	TempFolder folder;
	const auto file = folder / "settings.json";
	const auto mode = [&file] { return std::filesystem::status(file).permissions() & std::filesystem::perms::all; };
	ASSERT_TRUE(Storage::WriteAtomically(file, "secret"));
	EXPECT_EQ(mode(), std::filesystem::perms(0600)) << "the owner's alone unless asked otherwise";
	// The replacement must take the new mode and not keep 0600 from the file it replaces.
	ASSERT_TRUE(Storage::WriteAtomically(file, "shared", 0644));
	EXPECT_EQ(mode(), std::filesystem::perms(0644));
	EXPECT_EQ(Storage::ReadAll(file), "shared");
}
