/*
 * Resolves the data folder and does file work on POSIX descriptors, where errors come back as
 * results. SetDataFolder stores the folder that PathOf builds on, then sweeps it for leftovers.
 * WriteAtomically and IsTemporaryName share one naming pattern, which is how the sweep recognises
 * unfinished writes; a change to one needs the other changed too. Renames are followed by
 * SyncFolder, since a rename is an entry in the folder and not part of the file's own data.
 */
#include "engine/platform/Storage.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"

namespace Engine
{

namespace
{
std::filesystem::path& FolderStorage()
{
	// Until the program sets its data folder: a folder named after the running program.
	static std::filesystem::path folder =
	    std::filesystem::temp_directory_path() / (std::string(program_invocation_short_name) + "-data");
	return folder;
}

// Reads errno as it is now, so call it before anything else can change it.
std::string ErrnoText()
{
	return std::strerror(errno);
}

std::string Timestamp()
{
	const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
	std::tm parts{};
	gmtime_r(&now, &parts);
	char text[32];
	std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
	return text;
}

/// Removes what killed writers left: temporary files of atomic writes, old enough that no live
/// write can own them. Each removal is logged.
void RemoveStaleTemporaries(const std::filesystem::path& folder)
{
	namespace fs = std::filesystem;
	std::error_code error;
	const auto oldest = fs::file_time_type::clock::now() - std::chrono::seconds(Storage::kStaleTemporarySeconds);
	for (fs::directory_iterator item(folder, error); !error && item != fs::directory_iterator(); item.increment(error))
	{
		std::error_code ignored;
		const std::string name = item->path().filename().string();
		// is_regular_file follows links, so a link to a regular file needs the separate is_symlink
		// test to be left alone.
		if (!Storage::IsTemporaryName(name) || !item->is_regular_file(ignored) || item->is_symlink(ignored) ||
		    item->last_write_time(ignored) > oldest)
			continue;
		if (fs::remove(item->path(), ignored))
			Log::Info("removed " + item->path().string() + ", left by a write that never finished");
	}
}

bool WriteAllTo(int fd, std::string_view bytes)
{
	while (!bytes.empty())
	{
		// write may take only part: of 10 bytes with 4 written, the next round sends the remaining
		// 6. An interrupted call is repeated with the same bytes.
		const ssize_t written = ::write(fd, bytes.data(), bytes.size());
		if (written < 0 && errno == EINTR)
			continue;
		if (written <= 0)
			return false;
		bytes.remove_prefix(static_cast<size_t>(written));
	}
	return true;
}
} // namespace

std::filesystem::path Storage::DefaultDataFolder(std::string_view appName)
{
	if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
		return std::filesystem::path(xdg) / appName;
	if (const char* home = std::getenv("HOME"); home && *home == '/')
		return std::filesystem::path(home) / ".local" / "share" / appName;
	return std::filesystem::temp_directory_path() / appName;
}

bool Storage::SetDataFolder(const std::filesystem::path& folder)
{
	std::error_code error;
	std::filesystem::create_directories(folder, error);
	// The error code is tested because create_directories also returns false for a folder that
	// already exists.
	if (error || !std::filesystem::is_directory(folder))
	{
		Log::Error("data folder " + folder.string() + " cannot be made: " + error.message());
		return false;
	}
	// canonical needs an existing path, so this comes after the creation; if it fails, the
	// absolute path is kept with its links unresolved.
	std::filesystem::path resolved = std::filesystem::canonical(folder, error);
	FolderStorage() = error ? std::filesystem::absolute(folder, error) : resolved;
	RemoveStaleTemporaries(FolderStorage());
	return true;
}

bool Storage::IsTemporaryName(std::string_view fileName)
{
	constexpr size_t kSuffix = 7; // "." and mkstemp's six characters
	// The shortest match has 9 characters: a dot, one of the name, a dot and six more. In
	// ".save.aB3xY9", 12 long, the second dot is at 12 - 7 = 5.
	if (fileName.size() < 2 + kSuffix || fileName[0] != '.' || fileName[fileName.size() - kSuffix] != '.')
		return false;
	const std::string_view random = fileName.substr(fileName.size() - kSuffix + 1);
	return std::all_of(random.begin(), random.end(),
	                   [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

int Storage::OpenFile(const std::filesystem::path& path, int flags)
{
	// The mode counts only when flags include O_CREAT, and the process's umask can narrow it.
	return ::open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, 0644);
}

const std::filesystem::path& Storage::DataFolder()
{
	return FolderStorage();
}

std::optional<std::filesystem::path> Storage::PathOf(std::string_view fileName)
{
	// A NUL would end the path early in system calls. Refusing '/' also rules out absolute names,
	// which would replace the folder in the join below.
	if (fileName.empty() || fileName == "." || fileName == ".." || fileName.find('/') != std::string_view::npos ||
	    fileName.find('\0') != std::string_view::npos)
		return std::nullopt;
	return DataFolder() / fileName;
}

bool Storage::SyncFolder(const std::filesystem::path& folder)
{
	const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (fd < 0)
		return false;
	const bool synced = ::fsync(fd) == 0;
	::close(fd);
	return synced;
}

bool Storage::WriteAtomically(const std::filesystem::path& path, std::string_view bytes, mode_t mode)
{
	// A bare file name has an empty parent, so the current folder stands in. Sharing the target's
	// folder keeps the rename within one file system.
	const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
	// mkstemp overwrites the X's in place, so the string must be modifiable and afterwards holds
	// the real name.
	std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
	const int fd = ::mkstemp(temporary.data());
	if (fd < 0)
	{
		Log::Error("cannot write " + path.string() + ": " + ErrnoText());
		return false;
	}
	// mkstemp makes the file the owner's alone; a wider mode is set before anything is in it.
	const bool written = ::fchmod(fd, mode) == 0 && WriteAllTo(fd, bytes) && ::fsync(fd) == 0;
	// Taken before close, which may change errno. It stays empty when the failure comes later, in
	// close or rename.
	const std::string problem = written ? std::string() : ErrnoText();
	const bool closed = ::close(fd) == 0;
	// The order matters: rename is reached only after the bytes are flushed and the descriptor
	// closed, so a partial file never replaces the old one.
	if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0)
	{
		Log::Error("cannot write " + path.string() + ": " + (problem.empty() ? ErrnoText() : problem));
		::unlink(temporary.c_str());
		return false;
	}
	// The new contents are already in place here, so a failed flush is only a warning and the
	// result is still true.
	if (!SyncFolder(folder))
		Log::Warning("written " + path.string() + ", but its folder could not be flushed: " + ErrnoText());
	return true;
}

std::optional<std::filesystem::path> Storage::MoveAside(const std::filesystem::path& file)
{
	std::error_code error;
	const std::string base = file.string() + ".bad-" + Timestamp();
	std::filesystem::path movedTo = base;
	// rename would silently replace an existing file, so a free name is sought first: base, then
	// base-2, base-3.
	for (int n = 2; std::filesystem::exists(movedTo, error); ++n)
		movedTo = base + "-" + std::to_string(n);
	std::filesystem::rename(file, movedTo, error);
	if (error)
		return std::nullopt;
	SyncFolder(movedTo.has_parent_path() ? movedTo.parent_path() : std::filesystem::path("."));
	return movedTo;
}

std::optional<std::string> Storage::ReadAll(const std::filesystem::path& path)
{
	const int fd = OpenFile(path, O_RDONLY);
	if (fd < 0)
		return std::nullopt;
	std::string bytes;
	char buffer[1 << 16];
	ssize_t read = 0;
	// Ends with read at 0 for end of file, or negative after a real error; the test after close
	// tells them apart. An empty file gives an empty string, not nothing.
	while ((read = ::read(fd, buffer, sizeof buffer)) != 0)
	{
		if (read < 0 && errno == EINTR)
			continue;
		if (read < 0)
			break;
		bytes.append(buffer, static_cast<size_t>(read));
	}
	::close(fd);
	if (read < 0)
		return std::nullopt;
	return bytes;
}

} // namespace Engine
