/*
 * Checks file saving, symbol lists and zip archives against real files in a temporary folder. The
 * fixture redirects the engine's data folder there for each test and restores it afterwards. Its
 * helpers read files back, list what lies below a folder and build archives with libzip directly,
 * so that entry names ZipHelper would not write itself can be fed to UnZip. Refusals are checked
 * twice: by the result or log message, and by what is or is not on disk.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <zip.h>

#include "Korvo/Core/DefineSymbolHelper.h"
#include "Korvo/Save/IOHelper.h"
#include "Korvo/Save/ZipHelper.h"
#include "engine/Log.h"
#include "engine/TempFolder.h"
#include "engine/platform/Storage.h"

namespace fs = std::filesystem;
using namespace Korvo;

namespace FilesTest
{
struct Progress
{
	int level = 0;
	std::string name;
	bool operator==(const Progress&) const = default;
};
// Generates the JSON conversions as free functions. They must stand in the type's own namespace to
// be found, and reading throws if a member is missing or has the wrong type.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Progress, level, name)

struct Inventory
{
	std::vector<std::string> items;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Inventory, items)
} // namespace FilesTest

using FilesTest::Inventory;
using FilesTest::Progress;

namespace
{
class FilesTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// Remembered before the change, because the data folder is shared by the whole process and
		// TearDown has to put it back.
		m_previous = Engine::Storage::DataFolder();
		ASSERT_TRUE(Engine::Storage::SetDataFolder(folder / "data"));
	}
	void TearDown() override { Engine::Storage::SetDataFolder(m_previous); }

	// Reads in binary so the bytes compare exactly. A file that cannot be opened reads as an empty
	// string.
	static std::string Read(const fs::path& file)
	{
		std::ifstream in(file, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
	}

	/// Every file below a folder, as paths relative to it.
	static std::vector<std::string> FilesBelow(const fs::path& root)
	{
		std::vector<std::string> files;
		// The iterator does not descend into linked folders, so files behind such a link are not
		// listed.
		for (const auto& item : fs::recursive_directory_iterator(root))
			if (item.is_regular_file())
				files.push_back(fs::relative(item.path(), root).string());
		// Directory order is unspecified; sorting makes the list comparable.
		std::sort(files.begin(), files.end());
		return files;
	}

	// For a symbolic link, the text is the path the link points to.
	struct Entry
	{
		std::string name;
		std::string text;
		bool symbolicLink = false;
	};
	/// An archive made as an outside tool might make it, names unchecked.
	fs::path MakeArchive(const std::string& name, const std::vector<Entry>& entries) const
	{
		const fs::path file = folder / name;
		int error = 0;
		// Truncating lets a test reuse one archive name, as the loop over bad names does.
		zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
		EXPECT_NE(archive, nullptr);
		for (const Entry& entry : entries)
		{
			// The buffer is not copied and is read only when the archive is closed, so the entries
			// must stay alive until then.
			zip_source_t* source = zip_source_buffer(archive, entry.text.data(), entry.text.size(), 0);
			const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
			EXPECT_GE(index, 0) << entry.name;
			// The upper 16 bits of the attributes hold the Unix file mode, which is what marks the
			// entry as a link.
			if (entry.symbolicLink)
				zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
				                                 static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
		}
		// The archive is actually written here, so failures of the earlier steps can surface only
		// now.
		EXPECT_EQ(zip_close(archive), 0);
		return file;
	}

	TempFolder folder;

private:
	fs::path m_previous;
};
} // namespace

TEST_F(FilesTest, PathsAreFolderNameAndTxtAndOnlyPlainNamesGetOne)
{
	const std::string data = Engine::Storage::DataFolder().string();
	EXPECT_EQ(IOHelper::GetFileFullPath(ResourceFont, "a"), "Level/a.txt");
	EXPECT_EQ(IOHelper::GetFileFullPath(ResourceSprite, "b"), "Level/b.txt");
	EXPECT_EQ(IOHelper::GetFileFullPath(PersistentData, "c"), data + "/c.txt");
	// A value outside the enum falls back to the data folder.
	EXPECT_EQ(IOHelper::GetFileFullPath(static_cast<ePathType>(7), "d"), data + "/d.txt");
	// This overload takes the folder as text; a dot inside the name is kept and .txt is still
	// appended.
	EXPECT_EQ(IOHelper::GetFileFullPath("some/folder", "e.v2"), "some/folder/e.v2.txt");
	Engine::LogCapture log;
	for (const char* unsafe : {"", ".", "..", "../escape", "a/b", "..\\escape", "/etc/passwd"})
		EXPECT_EQ(IOHelper::GetFileFullPath(PersistentData, unsafe), "") << unsafe;
	// One message for each of the seven names. The count is taken before the SaveFile call below,
	// which tries another bad name.
	EXPECT_EQ(log.Count("is not a plain file name"), 7);
	EXPECT_FALSE(IOHelper::SaveFile(PersistentData, "../escape", Progress{1, "x"}));
	// From the data folder, "../escape" would have landed here, one level up.
	EXPECT_FALSE(fs::exists(folder / "escape.txt"));
}

TEST_F(FilesTest, ObjectsGoToFilesAndComeBackOnlyAsTheirOwnType)
{
	const Progress saved{7, "Grasslands"};
	ASSERT_TRUE(IOHelper::SaveFile(PersistentData, "progress", saved));
	const std::string path = IOHelper::GetFileFullPath(PersistentData, "progress");
	EXPECT_TRUE(IOHelper::IsExist(path));
	Progress loaded;
	ASSERT_TRUE(IOHelper::LoadFile(PersistentData, "progress", loaded));
	EXPECT_EQ(loaded, saved);

	Engine::LogCapture log;
	Inventory inventory{{"sword"}};
	EXPECT_FALSE(IOHelper::LoadFile(path, inventory)) << "a file of another type";
	EXPECT_EQ(inventory.items, std::vector<std::string>{"sword"}) << "left as it was";
	EXPECT_TRUE(log.Contains("holds a FilesTest.Progress, not a FilesTest.Inventory")) << log.Text();

	// Damaged files are named and change nothing, the file included.
	for (const char* damaged :
	     {"{\"type\": \"FilesTest.Progress\", \"data\": {\"level\": \"high\"}}", "not json", "{\"data\": {}}"})
	{
		// The three texts fail at different points: a field of the wrong type, no JSON at all, and
		// no type name.
		std::ofstream(path, std::ios::binary) << damaged;
		// Cleared in each round, so the message found below belongs to this text and not to an
		// earlier one.
		log.Clear();
		Progress kept{1, "kept"};
		EXPECT_FALSE(IOHelper::LoadFile(path, kept)) << damaged;
		EXPECT_EQ(kept, (Progress{1, "kept"}));
		EXPECT_TRUE(log.Contains(path + " was not loaded")) << log.Text();
		EXPECT_EQ(Read(path), damaged);
	}

	EXPECT_TRUE(IOHelper::DeleteData(PersistentData, "progress"));
	EXPECT_FALSE(IOHelper::IsExist(path));
	// Emptied first, so that an empty log afterwards proves the missing file was passed over
	// silently.
	log.Clear();
	EXPECT_FALSE(IOHelper::LoadFile(path, loaded)) << "a missing file";
	EXPECT_EQ(log.Text(), "") << "is no error";
	EXPECT_TRUE(IOHelper::DeleteData(path)) << "nothing to delete";
	// A folder that is not there yet is made.
	EXPECT_TRUE(IOHelper::SaveFile((folder / "new/deeper").string(), "p", saved));
	EXPECT_TRUE(IOHelper::LoadFile((folder / "new/deeper").string(), "p", loaded));
}

TEST_F(FilesTest, SymbolListsCompareWholeSymbols)
{
	struct Case
	{
		const char* list;
		const char* symbol;
		const char* added;
		const char* removed;
	};
	// Each row gives a list, a symbol, and the list after adding and after removing it. Both
	// operations drop empty parts, so "A;;B" without C still becomes "A;B". A symbol already
	// present is not added again, and an empty symbol changes nothing.
	const Case cases[] = {
	    {"A;;B", "C", "A;B;C", "A;B"},     {"A;B;C", "B", "A;B;C", "A;C"},
	    {"AB", "A", "AB;A", "AB"}, // "A" is no part of "AB"
	    {"AB;C;A", "A", "AB;C;A", "AB;C"}, {"", "DEV", "DEV", ""},
	    {";DEV;", "DEV", "DEV", ""},       {"DEV;LOG", "", "DEV;LOG", "DEV;LOG"},
	};
	for (const Case& c : cases)
	{
		EXPECT_EQ(DefineSymbolHelper::AddSymbolName(c.list, c.symbol), c.added) << c.list << " + " << c.symbol;
		EXPECT_EQ(DefineSymbolHelper::RemoveSymbolName(c.list, c.symbol), c.removed) << c.list << " - " << c.symbol;
	}
	EXPECT_EQ(DefineSymbolHelper::GetSymbolNames(), "");
	EXPECT_FALSE(DefineSymbolHelper::IsSymbolName("DEV"));
}

TEST_F(FilesTest, AFolderZipsAndUnzipsItsTopLevelFiles)
{
	TempFolder source;
	source.Write("b.txt", "bee");
	source.Write("a.json", "{\"a\": 1}");
	source.Write("sub/deep.txt", "left out");
	// A link to a file of the folder; it must not appear among the packed entries.
	fs::create_symlink(source / "b.txt", source / "link.txt");
	const fs::path archive = source / "pack.zip"; // inside the folder it packs
	ASSERT_TRUE(ZipHelper::Zip(archive, source.Path()));
	// This time the archive already lies in the folder being packed and must not become an entry
	// of itself.
	ASSERT_TRUE(ZipHelper::Zip(archive, source.Path())) << "again, over the old archive";

	const fs::path target = folder / "out";
	ASSERT_TRUE(ZipHelper::UnZip(archive, target));
	// The subfolder, the link and the archive are all left out.
	EXPECT_EQ(FilesBelow(target), (std::vector<std::string>{"a.json", "b.txt"}));
	EXPECT_EQ(Read(target / "b.txt"), "bee");

	// An empty folder makes an empty archive, which unzips to nothing.
	TempFolder empty;
	ASSERT_TRUE(ZipHelper::Zip(folder / "empty.zip", empty.Path()));
	EXPECT_TRUE(ZipHelper::UnZip(folder / "empty.zip", folder / "nothing"));

	Engine::LogCapture log;
	EXPECT_FALSE(ZipHelper::Zip(folder / "x.zip", folder / "missing"));
	EXPECT_FALSE(ZipHelper::UnZip(folder / "missing.zip", target));
	std::ofstream(folder / "junk.zip") << "not an archive";
	EXPECT_FALSE(ZipHelper::UnZip(folder / "junk.zip", target));
	// One message for each failure: a missing source folder, a missing archive and a file that is
	// no archive.
	EXPECT_EQ(log.Count("ZipHelper: "), 3) << log.Text();
}

TEST_F(FilesTest, ArchivesThatReachOutsideTheirFolderAreRefusedWhole)
{
	const fs::path target = folder / "target";
	fs::create_directories(folder / "outside");
	fs::create_directories(target);
	// Makes "link/through.txt" dangerous: the name looks plain, but writing it would follow the
	// link into the outside folder.
	fs::create_directory_symlink(folder / "outside", target / "link");
	// Covers parent steps, absolute paths, backslash and drive forms, a path through a link, and
	// names that leave no file name at all.
	const std::vector<std::string> unsafe = {"../escape.txt",
	                                         "/tmp/absolute.txt",
	                                         "a/../../escape.txt",
	                                         "..\\escape.txt",
	                                         "C:\\escape.txt",
	                                         "link/through.txt",
	                                         "",
	                                         "./"};
	for (const std::string& name : unsafe)
	{
		// The harmless entry comes first as entry 0, so a missing first.txt shows that every name
		// is checked before anything is written.
		const fs::path archive = MakeArchive("bad.zip", {{"first.txt", "kept out"}, {name, "evil"}});
		Engine::LogCapture log;
		EXPECT_FALSE(ZipHelper::UnZip(archive, target)) << name;
		EXPECT_TRUE(log.Contains("refused, nothing extracted: entry 1")) << name << ": " << log.Text();
		EXPECT_FALSE(fs::exists(target / "first.txt")) << name << ": nothing is written";
	}
	const fs::path linked = MakeArchive("link.zip", {{"ok.txt", "fine"}, {"shortcut", "/etc/passwd", true}});
	// The name is plain here; the entry is refused for being a link.
	EXPECT_FALSE(ZipHelper::UnZip(linked, target));
	EXPECT_TRUE(fs::is_empty(folder / "outside"));
	// Only the two archives remain. The target is one level below this folder, so an escaped file
	// would show up in the list.
	EXPECT_EQ(FilesBelow(folder.Path()), (std::vector<std::string>{"bad.zip", "link.zip"}));

	// Odd but harmless names stay inside: dots, repeated and back slashes, folders of their own.
	const fs::path fine = MakeArchive("fine.zip", {{"./a//b.txt", "1"}, {"dir\\c.txt", "2"}, {"empty/", ""}});
	// Repeated slashes and dots collapse and backslashes count as separators, giving a/b.txt and
	// dir/c.txt. A trailing slash makes a folder.
	ASSERT_TRUE(ZipHelper::UnZip(fine, target));
	EXPECT_EQ(Read(target / "a/b.txt"), "1");
	EXPECT_EQ(Read(target / "dir/c.txt"), "2");
	EXPECT_TRUE(fs::is_directory(target / "empty"));
}

TEST_F(FilesTest, AnArchiveThatWouldExtractMoreThanTheLimitsIsRefusedWhole)
{
	// Zeros pack small: this 12 MB archive of two entries is a few kilobytes.
	const std::string zeros(6u << 20, '\0');
	const fs::path bomb = MakeArchive("bomb.zip", {{"a.bin", zeros}, {"b.bin", zeros}});
	// Shows that the file's size on disk says nothing about what it extracts to.
	EXPECT_LT(fs::file_size(bomb), 200000u);
	const fs::path target = folder / "target";
	// The limits are bytes per entry, then bytes in total. With 4 MiB per entry the 6 MiB a.bin
	// fails on its own; with 8 and 10 MiB it passes, and b.bin brings the total to 12.
	const struct
	{
		ZipHelper::Limits limits;
		const char* reason;
	} cases[] = {
	    {{4u << 20, 64u << 20}, "entry 0 \"a.bin\" is larger than an entry may be"},
	    {{8u << 20, 10u << 20}, "entry 1 \"b.bin\" takes the archive past the size it may extract to"},
	};
	for (const auto& c : cases)
	{
		Engine::LogCapture log;
		EXPECT_FALSE(ZipHelper::UnZip(bomb, target, c.limits)) << c.reason;
		EXPECT_TRUE(log.Contains(c.reason)) << log.Text();
		// In the second case a.bin is within both limits, yet it must not be written because a
		// later entry fails.
		EXPECT_FALSE(fs::exists(target / "a.bin")) << "nothing is written";
	}
	// The two entries add up to exactly 12 MiB, so reaching a limit is allowed and only passing it
	// is refused.
	ASSERT_TRUE(ZipHelper::UnZip(bomb, target, {8u << 20, 12u << 20})) << "within the limits it extracts";
	EXPECT_EQ(fs::file_size(target / "b.bin"), zeros.size());
	const ZipHelper::Limits defaults;
	EXPECT_EQ(defaults.totalBytes, 256u << 20);
}
