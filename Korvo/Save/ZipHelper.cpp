/*
 * Packs a folder's files into a zip archive and extracts archives below a target folder, using
 * libzip. Zip gathers and sorts the files before it opens the archive. UnZip first has Plan check
 * all entries and then writes them one by one, so a refused archive leaves the target untouched.
 * Errors go through Fail, whose false result the bool functions return directly.
 */
#include "Korvo/Save/ZipHelper.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <zip.h>

#include "engine/Log.h"
#include "engine/platform/Storage.h"

namespace Korvo
{

namespace
{
namespace fs = std::filesystem;

// zip_discard closes an archive without writing its changes, so an early return from Zip drops the
// half-built archive and leaves a file already at that path as it was.
struct ArchiveCloser
{
	void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// An entry has to be closed before its archive: ExtractFile holds the entry, while UnZip holds the
// archive for longer.
struct EntryCloser
{
	void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

/// One entry to extract: where it goes below the target, and whether it is a folder.
struct Planned
{
	zip_uint64_t index = 0;
	fs::path relative;
	bool folder = false;
	/// The size the archive declares for the entry.
	zip_uint64_t size = 0;
};

bool Fail(const std::string& text)
{
	Engine::Log::Error("ZipHelper: " + text);
	return false;
}

// Serves the case where zip_open failed and there is no archive to ask for its error. The message
// belongs to the zip_error_t, so it is copied before zip_error_fini releases it.
std::string ErrorText(int code)
{
	zip_error_t error;
	zip_error_init_with_code(&error, code);
	std::string text = zip_error_strerror(&error);
	zip_error_fini(&error);
	return text;
}

/// The entry's place below the target: its parts with "." dropped, "\" read as a separator; nothing for an
/// absolute or drive name, a ".." part, or a name of no parts.
std::optional<fs::path> RelativePathOf(std::string name)
{
	// This comes before the split, so that the ".." in "a\..\b" is seen as a part of its own.
	std::replace(name.begin(), name.end(), '\\', '/');
	// The cast matters because isalpha is undefined for negative char values, which bytes of a
	// UTF-8 name can be.
	const bool drive = name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]));
	if (name.empty() || name[0] == '/' || drive)
		return std::nullopt;
	fs::path relative;
	// "a//./b/" splits into "a", "", ".", "b" and "", which gives "a/b". When no separator is
	// left, find returns npos, min turns that into the name's length, and start then moves past it
	// and ends the loop.
	for (size_t start = 0; start <= name.size();)
	{
		const size_t end = std::min(name.find('/', start), name.size());
		const std::string part = name.substr(start, end - start);
		if (part == "..")
			return std::nullopt;
		if (!part.empty() && part != ".")
			relative /= part;
		start = end + 1;
	}
	if (relative.empty())
		return std::nullopt;
	return relative;
}

bool IsSymbolicLink(zip_t* archive, zip_uint64_t index)
{
	zip_uint8_t system = 0;
	zip_uint32_t attributes = 0;
	if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
		return false;
	// Entries made on Unix keep their file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, a
	// symbolic link with permissions 0777.
	return system == ZIP_OPSYS_UNIX && S_ISLNK(static_cast<mode_t>(attributes >> 16));
}

/// Under the target even after the symbolic links already in it are followed.
bool StaysInside(const fs::path& target, const fs::path& relative)
{
	std::error_code error;
	// weakly_canonical resolves the part of a path that exists and only normalises the rest, so
	// the target need not exist yet.
	fs::path root = fs::weakly_canonical(fs::absolute(target, error), error);
	const fs::path resolved = fs::weakly_canonical(root / relative, error);
	if (error)
		return false;
	// A target written as "out/" can end in an empty component, which the resolved path would not
	// match.
	if (root.filename().empty())
		root = root.parent_path();
	// Compares whole components, not characters: for the root /a/out, the path /a/outer/x differs
	// at the third component, although its text begins the same. The second test also refuses a
	// path that resolves to the target itself.
	const auto [rootEnd, at] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
	return rootEnd == root.end() && at != resolved.end();
}

/// Every entry's place, or nothing when any entry is refused.
std::optional<std::vector<Planned>> Plan(zip_t* archive, const fs::path& zipFile, const fs::path& target,
                                         const ZipHelper::Limits& limits)
{
	const zip_int64_t count = zip_get_num_entries(archive, 0);
	std::vector<Planned> plan;
	zip_uint64_t total = 0;
	for (zip_int64_t i = 0; i < count; ++i)
	{
		const auto index = static_cast<zip_uint64_t>(i);
		const char* raw = zip_get_name(archive, index, 0);
		const std::string name = raw ? raw : "";
		const auto relative = RelativePathOf(name);
		zip_stat_t stat;
		zip_stat_init(&stat);
		const bool sized = zip_stat_index(archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE);
		// Adding at most one byte over the limit keeps huge declared sizes from wrapping the sum,
		// and still takes the total past the limit. The total is within the limit at the start of
		// each round, since the loop returns once it is exceeded.
		total += sized ? std::min<zip_uint64_t>(stat.size, limits.totalBytes + 1) : 0;
		// The order of the tests matters: relative is dereferenced only after it is known to hold
		// a path, and stat.size is read only once sized is true.
		const char* reason = !relative                         ? "would leave the target folder (or has no name)"
		                     : IsSymbolicLink(archive, index)  ? "is a symbolic link"
		                     : !StaysInside(target, *relative) ? "leads out of the target folder through a link in it"
		                     : !sized                          ? "has no size"
		                     : stat.size > limits.entryBytes   ? "is larger than an entry may be"
		                     : total > limits.totalBytes       ? "takes the archive past the size it may extract to"
		                                                       : nullptr;
		if (reason)
		{
			Fail("archive " + zipFile.string() + " refused, nothing extracted: entry " + std::to_string(i) + " \"" +
			     name + "\" " + reason);
			return std::nullopt;
		}
		// The folder test needs the raw name, since RelativePathOf drops the trailing separator.
		// The name is not empty here, because an empty one has no relative path and was refused
		// above.
		plan.push_back({index, *relative, name.back() == '/' || name.back() == '\\', stat.size});
	}
	return plan;
}

/// Streams an entry into a temporary file beside its place, then renames it there. `budget` is what may
/// still be written; an entry that holds more than it declared is refused when it passes its declared size.
bool ExtractFile(zip_t* archive, const Planned& entry, const fs::path& destination, const std::string& context,
                 zip_uint64_t& budget)
{
	std::unique_ptr<zip_file_t, EntryCloser> source(zip_fopen_index(archive, entry.index, 0));
	if (!source)
		return Fail(context + " cannot be opened: " + zip_strerror(archive));
	// The temporary file lies in the destination's own folder, so the rename stays within one file
	// system and replaces the old file in one step. mkstemp overwrites the X's in place, after
	// which the string holds the real name.
	std::string temporary = (destination.parent_path() / ("." + destination.filename().string() + ".XXXXXX")).string();
	const int fd = ::mkstemp(temporary.data());
	if (fd < 0)
		return Fail(context + " cannot be written to " + destination.string());
	char buffer[1 << 16];
	bool good = true;
	zip_uint64_t extracted = 0;
	const zip_uint64_t allowed = std::min(entry.size, budget);
	for (zip_int64_t read = 0; good && (read = zip_fread(source.get(), buffer, sizeof buffer)) != 0;)
	{
		// Bytes are counted before they are written, so the chunk that crosses the limit is never
		// stored. With 100000 allowed, the first 65536 bytes are written; a second full read
		// brings the count to 131072 and stops the loop. A negative read is an error and adds
		// nothing.
		extracted += read > 0 ? static_cast<zip_uint64_t>(read) : 0;
		good = read > 0 && extracted <= allowed;
		// write may accept fewer bytes than asked, so the rest is offered again.
		for (zip_int64_t written = 0; good && written < read;)
		{
			const ssize_t n = ::write(fd, buffer + written, static_cast<size_t>(read - written));
			good = n > 0;
			written += n > 0 ? n : 0;
		}
	}
	// Chosen before fsync, close and rename, so a failure in one of those is logged without a
	// cause.
	const std::string problem = good                  ? std::string()
	                            : extracted > allowed ? std::string("it holds more than it declares")
	                                                  : zip_file_strerror(source.get());
	// The last chunk can take extracted past the budget; min keeps the unsigned subtraction from
	// wrapping.
	budget -= std::min(extracted, budget);
	// The calls stand left of && so that they run even after a failure, which the descriptor needs
	// to be closed. fsync comes before the rename so that the final name does not point to data
	// not yet on disk.
	good = ::fsync(fd) == 0 && good;
	good = ::close(fd) == 0 && good;
	good = good && ::rename(temporary.c_str(), destination.c_str()) == 0;
	if (!good)
	{
		::unlink(temporary.c_str());
		return Fail(context + " was not extracted" + (problem.empty() ? std::string() : ": " + problem));
	}
	return true;
}

/// The empty archive: its end record alone (the library deletes an archive left with no entries).
constexpr char kEmptyArchive[22] = {'P', 'K', 5, 6};
} // namespace

bool ZipHelper::Zip(const fs::path& zipFileName, const fs::path& sourceDirectory)
{
	std::error_code error;
	std::vector<fs::path> files;
	for (fs::directory_iterator item(sourceDirectory, error); !error && item != fs::directory_iterator();
	     item.increment(error))
	{
		std::error_code ignored;
		// A file whose status cannot be read is skipped. equivalent gives false when the archive
		// does not exist yet, so nothing is left out on its account.
		if (item->is_regular_file(ignored) && !item->is_symlink(ignored) &&
		    !fs::equivalent(item->path(), zipFileName, ignored))
			files.push_back(item->path());
	}
	if (error)
		return Fail("folder " + sourceDirectory.string() + " cannot be read: " + error.message());
	// Directory iteration has no defined order; sorting makes the entry order depend on the names
	// alone.
	std::sort(files.begin(), files.end());
	if (files.empty())
		return Engine::Storage::WriteAtomically(zipFileName, std::string_view(kEmptyArchive, sizeof kEmptyArchive));

	int code = 0;
	// ZIP_TRUNCATE ignores the entries of an existing archive, so files since removed from the
	// folder do not linger in it.
	Archive archive(zip_open(zipFileName.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
	if (!archive)
		return Fail("archive " + zipFileName.string() + " cannot be made: " + ErrorText(code));
	for (const fs::path& file : files)
	{
		zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, -1);
		if (!source ||
		    zip_file_add(archive.get(), file.filename().c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0)
		{
			// zip_file_add takes over the source only when it succeeds; after a failure it still
			// has to be freed here.
			if (source)
				zip_source_free(source);
			return Fail("file " + file.string() + " cannot be added to " + zipFileName.string() + ": " +
			            zip_strerror(archive.get()));
		}
	}
	// libzip reads the added files and writes the archive here, so this is where a file that
	// cannot be read shows up. A failed close leaves the handle valid for the error text and for
	// the deleter.
	if (zip_close(archive.get()) != 0)
		return Fail("archive " + zipFileName.string() + " cannot be written: " + zip_strerror(archive.get()));
	// A successful zip_close has already freed the archive, so the deleter must not see it again.
	archive.release();
	return true;
}

bool ZipHelper::UnZip(const fs::path& zipFileName, const fs::path& targetDirectory)
{
	return UnZip(zipFileName, targetDirectory, Limits{});
}

bool ZipHelper::UnZip(const fs::path& zipFileName, const fs::path& targetDirectory, const Limits& limits)
{
	int code = 0;
	Archive archive(zip_open(zipFileName.c_str(), ZIP_RDONLY, &code));
	if (!archive)
		return Fail("archive " + zipFileName.string() + " cannot be read: " + ErrorText(code));
	const auto plan = Plan(archive.get(), zipFileName, targetDirectory, limits);
	if (!plan)
		return false;
	// Shared by all entries: ExtractFile lowers it by the bytes it really unpacked.
	zip_uint64_t budget = limits.totalBytes;
	for (const Planned& entry : *plan)
	{
		const fs::path destination = targetDirectory / entry.relative;
		const std::string context = "entry \"" + entry.relative.string() + "\" of " + zipFileName.string();
		std::error_code error;
		// An archive may list "a/b.txt" without an entry for "a", so a file's parent folders are
		// made here too. Folders that already exist are no error.
		fs::create_directories(entry.folder ? destination : destination.parent_path(), error);
		if (error)
			return Fail(context + ": its folder cannot be made: " + error.message());
		if (!entry.folder && !ExtractFile(archive.get(), entry, destination, context, budget))
			return false;
	}
	return true;
}

} // namespace Korvo
