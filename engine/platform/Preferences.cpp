/*
 * Keeps preferences in memory and saves them to an SQLite database. Open loads the whole table
 * into a map, which the getters read and the setters change; changed keys are remembered, and Save
 * writes just those in one transaction. Begin and Commit group changes by holding saves back until
 * the outermost Commit. A damaged, foreign or empty file is moved aside and replaced by a new
 * database, while any other failure to open leaves the store working from memory.
 */
#include "engine/platform/Preferences.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <sqlite3.h>
#include <variant>

#include "engine/Log.h"
#include "engine/platform/Storage.h"

namespace Engine
{

namespace
{
// "KRVP": marks a database as ours, so a foreign one is never changed.
constexpr int kApplicationId = 0x4B525650;

// Stored in the `kind` column and equal to the position of the type in Value, which Bind writes as
// the kind; reordering either would make saved values read as another type.
enum Kind
{
	kInt = 0,
	kFloat = 1,
	kText = 2,
};
using Value = std::variant<int, float, std::string>;

struct Store
{
	sqlite3* db = nullptr;
	std::filesystem::path file;
	std::map<std::string, Value, std::less<>> values;
	// Keys changed since the last save; one that is missing from `values` gets deleted from the
	// table.
	std::set<std::string, std::less<>> unsaved;
	// Set by DeleteAll: the table is emptied before the unsaved keys are written.
	bool cleared = false;
	bool warnedMemoryOnly = false;
	// Begin calls not yet committed; above 0, Save writes nothing.
	int transactionDepth = 0;
	Preferences::WriteHook writeHook;
};

Store& State()
{
	// Never destroyed, so a save late in the exit of the process still finds it.
	static Store* store = new Store();
	return *store;
}

std::string Describe(sqlite3* db, int code)
{
	return db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
}

// Why the last open failed: a damaged or foreign file is moved aside, while a busy, locked or
// unreadable one is left alone.
bool g_badFile = false;

void NoteFailure(sqlite3* db)
{
	// The low byte is the primary code: the extended code 779 becomes 11, SQLITE_CORRUPT. The
	// flag, once set, stays until TryOpen resets it.
	const int code = sqlite3_errcode(db) & 0xff;
	g_badFile = g_badFile || code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

/// Runs one statement; false with `error` set.
bool Exec(sqlite3* db, const char* sql, std::string& error)
{
	char* message = nullptr;
	const int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
	if (code == SQLITE_OK)
		return true;
	NoteFailure(db);
	error = message ? message : sqlite3_errstr(code);
	// SQLite allocated the message, so SQLite frees it; null is accepted.
	sqlite3_free(message);
	return false;
}

/// One integer from a query such as "PRAGMA application_id"; false when the query fails.
bool QueryInt(sqlite3* db, const char* sql, int64_t& out, std::string& error)
{
	sqlite3_stmt* statement = nullptr;
	if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
	{
		NoteFailure(db);
		error = sqlite3_errmsg(db);
		return false;
	}
	const int step = sqlite3_step(statement);
	if (step == SQLITE_ROW)
		out = sqlite3_column_int64(statement, 0);
	else
	{
		NoteFailure(db);
		error = sqlite3_errmsg(db);
	}
	sqlite3_finalize(statement);
	return step == SQLITE_ROW;
}

bool QueryText(sqlite3* db, const char* sql, std::string& out, std::string& error)
{
	sqlite3_stmt* statement = nullptr;
	if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
	{
		NoteFailure(db);
		error = sqlite3_errmsg(db);
		return false;
	}
	const int step = sqlite3_step(statement);
	// Copied now, because finalizing the statement frees the text.
	if (step == SQLITE_ROW && sqlite3_column_text(statement, 0))
		out = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
	else
	{
		NoteFailure(db);
		error = sqlite3_errmsg(db);
	}
	sqlite3_finalize(statement);
	return step == SQLITE_ROW;
}

/// Makes a fresh database ours, or checks that an existing one is; reads nothing yet.
bool Prepare(sqlite3* db, std::string& error)
{
	// Everything is read before anything is written, so a foreign or damaged file is left
	// exactly as it was found.
	std::string check;
	if (!Exec(db, "PRAGMA busy_timeout = 5000", error) || !QueryText(db, "PRAGMA quick_check", check, error))
		return false;
	if (check != "ok")
	{
		g_badFile = true;
		error = "damaged: " + check;
		return false;
	}
	int64_t id = 0;
	int64_t tables = 0;
	if (!QueryInt(db, "PRAGMA application_id", id, error) ||
	    !QueryInt(db, "SELECT count(*) FROM sqlite_schema", tables, error))
		return false;
	// A new SQLite file has id 0 and no tables. Id 0 with tables present is another program's
	// database and is refused below.
	const bool fresh = id == 0 && tables == 0;
	if (!fresh && id != kApplicationId)
	{
		g_badFile = true;
		error = "a database of another program";
		return false;
	}
	std::string mode;
	// Runs only after the checks, since it may change the file. FULL syncs each commit to disk.
	if (!QueryText(db, "PRAGMA journal_mode = WAL", mode, error) || !Exec(db, "PRAGMA synchronous = FULL", error))
		return false;
	if (!fresh)
		return true;
	// Table and id are made in one transaction: a table left without the id would be taken for a
	// foreign database at the next start.
	const std::string create =
	    "BEGIN;"
	    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
	    "PRAGMA application_id = " +
	    std::to_string(kApplicationId) + "; COMMIT;";
	return Exec(db, create.c_str(), error);
}

/// An integer value as an int: one beyond the range is held at its end and reported, never cut
/// to its low bits (4294967298 would read as 2).
int StoredInt(const Store& store, const char* key, sqlite3_stmt* statement)
{
	const int64_t stored = sqlite3_column_int64(statement, 2);
	// 4294967298 is held at 2147483647 here, so the cast at the end loses nothing.
	const int64_t held = std::clamp<int64_t>(stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
	if (sqlite3_column_type(statement, 2) != SQLITE_INTEGER)
		Log::Error("preference '" + std::string(key) + "' in " + store.file.string() +
		           " is marked as an integer but holds no integer; it reads as " + std::to_string(held));
	else if (held != stored)
		Log::Error("preference '" + std::string(key) + "' in " + store.file.string() + " holds " +
		           std::to_string(stored) + ", beyond the range of its values; it reads as " + std::to_string(held));
	return static_cast<int>(held);
}

bool ReadValues(Store& store, std::string& error)
{
	sqlite3_stmt* statement = nullptr;
	if (sqlite3_prepare_v2(store.db, "SELECT key, kind, value FROM prefs", -1, &statement, nullptr) != SQLITE_OK)
	{
		// Ours, but without the table as we make it.
		g_badFile = g_badFile || (sqlite3_errcode(store.db) & 0xff) == SQLITE_ERROR;
		NoteFailure(store.db);
		error = sqlite3_errmsg(store.db);
		return false;
	}
	int step = SQLITE_ROW;
	while ((step = sqlite3_step(statement)) == SQLITE_ROW)
	{
		const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
		const int kind = sqlite3_column_int(statement, 1);
		if (!key)
			continue;
		if (kind == kInt)
			store.values[key] = StoredInt(store, key, statement);
		else if (kind == kFloat)
			store.values[key] = static_cast<float>(sqlite3_column_double(statement, 2));
		else if (kind == kText)
		{
			const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
			// The length comes from SQLite, so a text with a zero byte inside is read whole.
			store.values[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, 2)));
		}
		else
			Log::Warning("preference '" + std::string(key) + "' in " + store.file.string() +
			             " has an unknown kind and is ignored");
	}
	// Anything but SQLITE_DONE means the rows stopped early; the read fails and TryOpen throws
	// away what was loaded.
	if (step != SQLITE_DONE)
	{
		NoteFailure(store.db);
		error = sqlite3_errmsg(store.db);
	}
	sqlite3_finalize(statement);
	return step == SQLITE_DONE;
}

/// Renames the file and its journal files to a name not yet taken; false when it cannot.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& movedTo)
{
	const std::optional<std::filesystem::path> moved = Storage::MoveAside(file);
	if (!moved)
		return false;
	movedTo = *moved;
	std::error_code error;
	// SQLite finds a journal by the name of its database, so one left behind could be applied to
	// the new file.
	for (const char* journal : {"-wal", "-shm", "-journal"})
	{
		std::filesystem::path from = file.string() + journal;
		if (std::filesystem::exists(from, error))
			std::filesystem::rename(from, movedTo.string() + journal, error);
	}
	return true;
}

bool TryOpen(Store& store, std::string& error)
{
	g_badFile = false;
	// A link in the data folder is never followed: it could make the store write anywhere.
	const int code = sqlite3_open_v2(store.file.c_str(), &store.db,
	                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
	if (code != SQLITE_OK)
	{
		// A failed open usually still yields a handle, which carries the message and has to be
		// closed.
		error = Describe(store.db, code);
		sqlite3_close(store.db);
		store.db = nullptr;
		return false;
	}
	if (Prepare(store.db, error) && ReadValues(store, error))
		return true;
	sqlite3_close(store.db);
	store.db = nullptr;
	// ReadValues may have loaded some rows before it failed.
	store.values.clear();
	return false;
}

bool IsEmptyFile(const std::filesystem::path& file)
{
	// A missing file is not a regular file, so it does not count as empty and TryOpen creates it.
	std::error_code error;
	return std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) == 0 && !error;
}

void MarkUnsaved(std::string_view key)
{
	State().unsaved.emplace(key);
}

// A value held under another type counts as missing: after SetInt, GetFloat returns its default.
// The map's std::less<> allows the lookup without building a string.
template <typename T> T Get(std::string_view key, T defaultValue)
{
	const Store& store = State();
	const auto found = store.values.find(key);
	if (found == store.values.end())
		return defaultValue;
	if (const T* value = std::get_if<T>(&found->second))
		return *value;
	return defaultValue;
}

// A float widens to a double without loss, so it reads back as the same float. SQLITE_TRANSIENT
// makes SQLite copy the texts, so they need not outlive the call.
bool Bind(sqlite3_stmt* statement, const std::string& key, const Value& value)
{
	sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
	sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
	if (const int* integer = std::get_if<int>(&value))
		return sqlite3_bind_int64(statement, 3, *integer) == SQLITE_OK;
	if (const float* number = std::get_if<float>(&value))
		return sqlite3_bind_double(statement, 3, *number) == SQLITE_OK;
	const std::string& text = std::get<std::string>(value);
	return sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

// Runs inside Save's transaction. Example: set "a", DeleteAll, set "b" leaves `cleared` set and
// only "b" unsaved, so the table is emptied first and "b" is then inserted; the other order would
// lose it.
bool WriteUnsaved(Store& store, std::string& error)
{
	if (store.cleared && !Exec(store.db, "DELETE FROM prefs", error))
		return false;
	sqlite3_stmt* upsert = nullptr;
	sqlite3_stmt* remove = nullptr;
	bool ok = sqlite3_prepare_v2(store.db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?)", -1,
	                             &upsert, nullptr) == SQLITE_OK &&
	          sqlite3_prepare_v2(store.db, "DELETE FROM prefs WHERE key = ?", -1, &remove, nullptr) == SQLITE_OK;
	for (auto key = store.unsaved.begin(); ok && key != store.unsaved.end(); ++key)
	{
		const auto found = store.values.find(*key);
		sqlite3_stmt* statement = found != store.values.end() ? upsert : remove;
		// A statement that has been stepped must be reset before it takes new values.
		sqlite3_reset(statement);
		if (found != store.values.end())
			ok = Bind(statement, *key, found->second);
		else
			ok = sqlite3_bind_text(statement, 1, key->data(), static_cast<int>(key->size()), SQLITE_TRANSIENT) ==
			     SQLITE_OK;
		ok = ok && sqlite3_step(statement) == SQLITE_DONE;
	}
	// The message is read before the statements are finalized, which may change it.
	if (!ok)
		error = sqlite3_errmsg(store.db);
	// Finalizing null, which is what a failed prepare leaves, does nothing.
	sqlite3_finalize(upsert);
	sqlite3_finalize(remove);
	return ok;
}
} // namespace

// True means a database is open, even if it is a new one because the old file was moved aside.
// After false, getters and setters still work in memory and File still gives this path.
bool Preferences::Open(const std::filesystem::path& file)
{
	// Saves and drops what was open, so no value of the previous file carries over into this one.
	Close();
	Store& store = State();
	store.file = file;
	std::string error;
	std::error_code exists;
	if (std::filesystem::is_symlink(file, exists))
	{
		Log::Error("preferences " + file.string() +
		           " is a symbolic link, which is not followed; values are kept in memory only");
		return false;
	}
	if (IsEmptyFile(file))
	{
		// SQLite would take it for a new store: progress that was there would vanish unsaid.
		g_badFile = true;
		error = "the file is empty, 0 bytes; what it held is lost";
	}
	else if (TryOpen(store, error))
		return true;
	std::filesystem::path movedTo;
	if (!g_badFile || !std::filesystem::exists(file, exists))
	{
		Log::Error("preferences " + file.string() + " cannot be opened (" + error +
		           "); values are kept in memory only");
		return false;
	}
	if (!MoveAside(file, movedTo))
	{
		Log::Error("preferences " + file.string() + " is not a usable preference database (" + error +
		           ") and cannot be moved aside; it is left as it is and values are kept in memory only");
		return false;
	}
	Log::Error("preferences " + file.string() + " is not a usable preference database (" + error +
	           "); it was moved to " + movedTo.string() + " and the game starts with default preferences");
	std::string again;
	// The name is free now, so this creates a fresh database.
	if (TryOpen(store, again))
		return true;
	Log::Error("preferences " + file.string() + " cannot be created (" + again + "); values are kept in memory only");
	return false;
}

void Preferences::Close()
{
	Store& store = State();
	// A group left open by mistake is saved too: its changes are already what the game sees.
	store.transactionDepth = 0;
	if (store.db)
	{
		// Save logs its own failure; the values in memory are dropped either way.
		Save();
		sqlite3_close(store.db);
		store.db = nullptr;
	}
	store.values.clear();
	store.unsaved.clear();
	store.cleared = false;
}

bool Preferences::IsOpen()
{
	return State().db != nullptr;
}

const std::filesystem::path& Preferences::File()
{
	return State().file;
}

int Preferences::GetInt(std::string_view key, int defaultValue)
{
	return Get<int>(key, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue)
{
	return Get<float>(key, defaultValue);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue)
{
	return Get<std::string>(key, std::string(defaultValue));
}

// Changes memory only, until a Save. Setting the same value again still marks the key.
void Preferences::SetInt(std::string_view key, int value)
{
	State().values[std::string(key)] = value;
	MarkUnsaved(key);
}

void Preferences::SetFloat(std::string_view key, float value)
{
	State().values[std::string(key)] = value;
	MarkUnsaved(key);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
	State().values[std::string(key)] = std::string(value);
	MarkUnsaved(key);
}

bool Preferences::HasKey(std::string_view key)
{
	return State().values.find(key) != State().values.end();
}

void Preferences::DeleteKey(std::string_view key)
{
	Store& store = State();
	if (const auto found = store.values.find(key); found != store.values.end())
	{
		store.values.erase(found);
		MarkUnsaved(key);
	}
}

void Preferences::DeleteAll()
{
	Store& store = State();
	store.values.clear();
	// `cleared` covers these keys; those set from now on are marked afresh.
	store.unsaved.clear();
	store.cleared = true;
}

bool Preferences::HasUnsavedChanges()
{
	return State().cleared || !State().unsaved.empty();
}

// True does not always mean that the file was written: between Begin and Commit it returns at once
// and leaves the write to the outermost Commit.
bool Preferences::Save()
{
	Store& store = State();
	if (!store.db)
	{
		if (!store.warnedMemoryOnly)
			Log::Warning("preferences are not saved: no preference file is open");
		store.warnedMemoryOnly = true;
		return false;
	}
	if (!HasUnsavedChanges() || store.transactionDepth > 0)
		return true;
	std::string error;
	// IMMEDIATE asks for the write lock at once, so any wait for another writer (up to the 5000 ms
	// busy timeout) comes before the first change.
	if (!Exec(store.db, "BEGIN IMMEDIATE", error))
	{
		Log::Error("preferences " + store.file.string() + " not saved: " + error);
		return false;
	}
	const bool written = WriteUnsaved(store, error);
	// Called with the changes written but not yet committed.
	if (written && store.writeHook)
		store.writeHook();
	if (!written || !Exec(store.db, "COMMIT", error))
	{
		std::string ignored;
		// A failure here goes to `ignored`, so the log names the first cause.
		Exec(store.db, "ROLLBACK", ignored);
		Log::Error("preferences " + store.file.string() + " not saved: " + error);
		return false;
	}
	// Only after the commit: a failed save keeps its marks, and the next one tries again.
	store.unsaved.clear();
	store.cleared = false;
	return true;
}

void Preferences::Begin()
{
	++State().transactionDepth;
}

bool Preferences::Commit()
{
	Store& store = State();
	if (store.transactionDepth == 0)
	{
		Log::Error("preferences: a commit without a matching begin");
		return false;
	}
	// Begin, Begin, Commit leaves a depth of 1 and returns true without writing; the second Commit
	// reaches 0 and returns what Save does.
	return --store.transactionDepth > 0 || Save();
}

bool Preferences::InTransaction()
{
	return State().transactionDepth > 0;
}

void Preferences::SetWriteHook(WriteHook hook)
{
	State().writeHook = std::move(hook);
}

} // namespace Engine
