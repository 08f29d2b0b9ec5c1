#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace Engine
{

/// The persistent data folder and durable file writes. The application sets the folder at
/// start-up (from --data-dir or the default); everything the game keeps between launches lives
/// there.
class Storage
{
public:
	/// $XDG_DATA_HOME/<app>, or ~/.local/share/<app> when that is unset; relative values are
	/// ignored, as the XDG rules say.
	static std::filesystem::path DefaultDataFolder(std::string_view appName);
	/// Sets the folder and creates it, and removes the temporary files of atomic writes that an
	/// earlier process left when it was killed mid-write (older than kStaleTemporarySeconds). The
	/// folder is kept with its links resolved, so that links inside it can be refused. False
	/// (logged) when it cannot be made.
	static bool SetDataFolder(const std::filesystem::path& folder);
	/// The folder set last; until one is set, a folder under the system's temporary directory.
	static const std::filesystem::path& DataFolder();
	/// A path in the data folder for a plain file name; nothing for names with separators or
	/// "..", which would leave the folder.
	static std::optional<std::filesystem::path> PathOf(std::string_view fileName);

	/// Replaces `path` with `bytes` so that after a crash the file holds either the old or the
	/// new contents: a temporary file beside it is written and flushed to disk, renamed over the
	/// old one, and the folder is flushed. The file has exactly the permission bits `mode` from
	/// the start: by default only its owner may read it, as fits saves and tokens.
	/// False (logged, the old file untouched) on failure.
	static bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes, mode_t mode = 0600);
	/// The whole file, or nothing when it cannot be read or is a symbolic link (never followed).
	static std::optional<std::string> ReadAll(const std::filesystem::path& path);
	/// open(2) of a file of the data folder with `flags`, never following a symbolic link (the
	/// call fails with ELOOP then) and closed on exec; new files get mode 0644.
	static int OpenFile(const std::filesystem::path& path, int flags);
	/// Flushes a folder's entries (after a rename or create in it).
	static bool SyncFolder(const std::filesystem::path& folder);
	/// Keeps a damaged file for a later look by renaming it beside itself to
	/// "<name>.bad-<UTC time>" ("-2", "-3"... added when that is taken). The new path, or nothing
	/// when it cannot be renamed.
	static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);

	/// Whether a file name is that of an atomic write's temporary file: "." + name + "." + six
	/// letters or digits.
	static bool IsTemporaryName(std::string_view fileName);
	/// A temporary file this old is no write in progress: its writer is gone.
	static constexpr int kStaleTemporarySeconds = 60;
};

} // namespace Engine
