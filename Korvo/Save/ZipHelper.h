#pragma once

#include <cstdint>
#include <filesystem>

namespace Korvo
{

/// Zip archives of a folder's files.
///
/// An archive is outside input: before anything is written, every entry name is checked, and an archive with
/// an entry that would land outside the target folder (an absolute name, a ".." part, a drive name, a path
/// through a symbolic link already in the target) or that is a symbolic link itself is refused as a whole,
/// naming the entry. So is an archive that would extract more than the limits allow (a small archive can
/// unpack to gigabytes): the sizes it declares are checked first, and the bytes actually written are counted
/// against the same limits. Each file is written to a temporary file and renamed into place, so a damaged entry
/// never leaves a torn file over a good one.
class ZipHelper
{
public:
	/// The most one archive may extract.
	struct Limits
	{
		uint64_t entryBytes = 64ull << 20;
		uint64_t totalBytes = 256ull << 20;
	};

	/// Writes (or replaces) the archive with every regular file directly in the folder, by name order;
	/// subfolders and symbolic links are left out, and so is the archive itself when it lies in the folder.
	/// False (logged) when the folder cannot be read or the archive cannot be written.
	static bool Zip(const std::filesystem::path& zipFileName, const std::filesystem::path& sourceDirectory);
	/// Extracts every entry of the archive below the target folder, making folders as needed; files already
	/// there are replaced. False (logged, naming the archive and the entry) when the archive cannot be read, is
	/// refused, or an entry cannot be written; entries extracted before a write failure stay.
	static bool UnZip(const std::filesystem::path& zipFileName, const std::filesystem::path& targetDirectory);
	/// The same within other limits.
	static bool UnZip(const std::filesystem::path& zipFileName, const std::filesystem::path& targetDirectory,
	                  const Limits& limits);
};

} // namespace Korvo
