#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Engine
{

/// The device's key-value preferences: int, float and text values by key (any text, spaces and
/// points included), kept in a SQLite database in the data folder.
///
/// Set changes the value at once for every Get, and marks it unsaved. Save writes every unsaved
/// change in one transaction, durable when Save returns; after a crash each value is either its
/// value of one Save or of the next, never torn. Unsaved changes are also written when the
/// application goes to the background and when the store is closed at the end of a run, so a
/// clean exit keeps them; a killed process loses only what was set since the last of those.
///
/// Writes that belong together (one game action's) go between Begin and Commit: Save then
/// keeps them unsaved, and the outermost Commit writes them in one SQLite transaction, so a kill
/// keeps all of them or none. Begin and Commit nest; PreferencesTransaction pairs them.
///
/// A file that is not a preference database is moved aside (named in an error line) and the
/// game starts with defaults; it is never written over. Until Open succeeds values live in
/// memory only.
class Preferences
{
public:
	/// Called inside every write to the file, after its changes and before its commit.
	using WriteHook = std::function<void()>;

	/// Opens (or creates) the store at `file`, reading every value. False when the file cannot
	/// be used even after moving a bad one aside; values then stay in memory only.
	static bool Open(const std::filesystem::path& file);
	/// Saves unsaved changes and closes the file; values are empty afterwards.
	static void Close();
	static bool IsOpen();
	/// The file opened last.
	static const std::filesystem::path& File();

	/// The value of a key holding that kind of value, else `defaultValue`. Reading never
	/// creates a key.
	static int GetInt(std::string_view key, int defaultValue = 0);
	static float GetFloat(std::string_view key, float defaultValue = 0.0f);
	static std::string GetString(std::string_view key, std::string_view defaultValue = {});
	static void SetInt(std::string_view key, int value);
	static void SetFloat(std::string_view key, float value);
	static void SetString(std::string_view key, std::string_view value);
	static bool HasKey(std::string_view key);
	static void DeleteKey(std::string_view key);
	static void DeleteAll();

	/// Writes every unsaved change. False (logged, the changes kept for the next Save) when the
	/// store is not open or the write failed.
	static bool Save();
	static bool HasUnsavedChanges();

	/// Opens a group of changes; Save keeps them unsaved until the matching Commit.
	static void Begin();
	/// Closes the innermost group; the outermost one saves. False when that save failed.
	static bool Commit();
	static bool InTransaction();

	/// The hook of the write-boundary test, which ends the process in the middle of a chosen
	/// write; empty when none.
	static void SetWriteHook(WriteHook hook);
};

} // namespace Engine
