/*
 * Writes and reads one versioned JSON record per file, plain or enciphered. Saving runs from
 * SaveText, through the cipher when asked for, to SaveFile, which packs version, flag and payload
 * and replaces the file. Loading runs from ReadForLoad through LoadData to ReadFile, which undoes
 * the packing. The static functions work on a given path without an object, while the members add
 * the state set by Open and the m_keepFile guard. ReadFile tells damaged bytes from a missing key,
 * and KeepUnloaded acts on that difference.
 */
#include "Korvo/Save/LocalSave.h"

#include <stdexcept>

#include "Korvo/Save/LocalSaveSetting.h"
#include "Korvo/Save/SaveCipher.h"
#include "engine/Log.h"
#include "engine/platform/BinaryReader.h"
#include "engine/platform/BinaryWriter.h"
#include "engine/platform/Storage.h"

namespace Korvo
{

namespace
{
// Deeper JSON is no record of ours; the limit keeps printing it again from running out of stack.
constexpr int kMaxJsonDepth = 256;

nlohmann::ordered_json ParseJson(std::string_view text)
{
	// The callback keeps each value it is shown and serves only to watch the depth. Its exception
	// leaves parse and is caught in ReadFile, which then reports the file as damaged.
	return nlohmann::ordered_json::parse(text,
	                                     [](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&)
	                                     {
		                                     if (depth > kMaxJsonDepth)
			                                     throw std::length_error("nested deeper than " +
			                                                             std::to_string(kMaxJsonDepth) + " levels");
		                                     return true;
	                                     });
}

std::string Quoted(const std::filesystem::path& path)
{
	return "save file " + path.string();
}

const char* NoKeyText()
{
	return "there is no usable key for its cipher (settings asset LocalSaveSetting: encryptHashKey is eight "
	       "lowercase letters, anticheatHashKey three digits)";
}
} // namespace

bool LocalSave::Open(std::string name, std::string versionText, bool encrypted)
{
	filename = std::move(name);
	version = std::move(versionText);
	isEncryption = encrypted;
	// Opening again lifts the guard that a failed load left behind.
	m_keepFile = false;
	const std::optional<std::filesystem::path> path = MakeFullPath(filename);
	// An empty path marks a refused name; IsFileExist, SaveFile, ReadForLoad and DeleteData test
	// for it before they touch the disk.
	fullPath = path.value_or(std::filesystem::path());
	if (!path)
		Engine::Log::Error("save file name '" + filename +
		                   "' is refused: it must be a plain file name inside the data folder");
	return IsFileExist();
}

std::optional<std::filesystem::path> LocalSave::MakeFullPath(std::string_view name) const
{
	return Engine::Storage::PathOf(name);
}

bool LocalSave::IsFileExist() const
{
	std::error_code error;
	return !fullPath.empty() && std::filesystem::exists(fullPath, error);
}

bool LocalSave::SaveText(std::string_view json)
{
	return isEncryption ? SaveEncrypt(json) : SaveFile(json);
}

bool LocalSave::RefuseRecord(std::string_view reason) const
{
	Engine::Log::Error(Quoted(fullPath) +
	                   " is not written: the record cannot be written as JSON: " + std::string(reason));
	return false;
}

bool LocalSave::SaveEncrypt(std::string_view json)
{
	const std::optional<std::string> text = Encipher(json);
	// When enciphering fails nothing is written, so the file on disk stays as it was.
	return text && SaveFile(*text);
}

std::string LocalSave::CipherKey() const
{
	return ENCRYPT_HASH_KEY();
}

std::optional<std::string> LocalSave::Encipher(std::string_view json) const
{
	const SaveCipher cipher(CipherKey());
	if (!cipher.HasKey())
	{
		Engine::Log::Error(Quoted(fullPath) + " is not written: " + NoKeyText());
		return std::nullopt;
	}
	std::string error;
	// The version text goes into the cipher with the JSON. Decrypt later gets the version stored
	// in the file, not the one given to Open, so a file saved under "1" can still be read by an
	// object opened with "2".
	std::optional<std::string> text = cipher.Encrypt(json, version, error);
	if (!text)
		Engine::Log::Error(Quoted(fullPath) + " is not written: " + error);
	return text;
}

bool LocalSave::SaveFile(std::string_view data)
{
	if (fullPath.empty())
	{
		Engine::Log::Error("save file '" + filename + "' is not written: it is not open under a usable name");
		return false;
	}
	// Plain and enciphered text both pass through here, so this one test guards both kinds of
	// save.
	if (m_keepFile)
	{
		Engine::Log::Error(Quoted(fullPath) + " is not written: it could not be loaded and is kept as it is");
		return false;
	}
	return Engine::Storage::WriteAtomically(fullPath, MakeFile(version, isEncryption, data));
}

bool LocalSave::ReadForLoad(std::string& storedVersion, std::string& json)
{
	storedVersion.clear();
	json.clear();
	if (fullPath.empty())
	{
		Engine::Log::Error("save file '" + filename + "' is not read: it is not open under a usable name");
		return false;
	}
	std::string error;
	// The flag byte in the file decides whether to decipher. An object opened for encryption takes
	// a plain file as damaged, while one opened for plain saves still reads an enciphered file if
	// the key fits.
	const ReadStatus status = LoadData(fullPath, CipherKey(), storedVersion, json, error, isEncryption);
	if (status == ReadStatus::Damaged || status == ReadStatus::Unreadable)
		KeepUnloaded(status, error);
	// A missing file also gives false, but without a log line, since a first start has none.
	return status == ReadStatus::Read;
}

void LocalSave::KeepUnloaded(ReadStatus status, std::string_view reason)
{
	const std::string what = Quoted(fullPath) + " cannot be loaded: " + std::string(reason);
	// Only damaged bytes are moved. An unreadable file may be whole and load later, so it stays
	// under its name. If the move fails, a damaged file falls through to the same guard.
	if (status == ReadStatus::Damaged)
		if (const std::optional<std::filesystem::path> moved = Engine::Storage::MoveAside(fullPath))
		{
			// The name is free now, so m_keepFile is not set here and the next save can create a
			// fresh file.
			Engine::Log::Error(what + "; it is kept as " + moved->string());
			return;
		}
	m_keepFile = true;
	Engine::Log::Error(what + "; it is left in place and will not be written over");
}

std::string LocalSave::LoadVersion() const
{
	if (!IsFileExist())
		return {};
	const std::optional<std::string> bytes = Engine::Storage::ReadAll(fullPath);
	std::string text;
	// The version comes first and is stored plain, so it can be read without the key; the flag and
	// payload are not checked here.
	if (!bytes || !Engine::BinaryReader(*bytes).ReadString(text))
	{
		Engine::Log::Error(Quoted(fullPath) + ": " + (bytes ? "its version text is cut short" : "it cannot be read"));
		return {};
	}
	return text;
}

void LocalSave::DeleteData()
{
	if (!fullPath.empty())
		DeleteFile(fullPath);
	m_keepFile = false;
}

std::string LocalSave::ENCRYPT_HASH_KEY()
{
	return LocalSaveSetting::EncryptHashKey();
}

void LocalSave::DeleteFile(const std::filesystem::path& path)
{
	std::error_code error;
	// Removing a file that does not exist sets no error, so that case passes silently.
	std::filesystem::remove(path, error);
	if (error)
		Engine::Log::Error(Quoted(path) + " cannot be deleted: " + error.message());
}

bool LocalSave::SaveData(const std::filesystem::path& path, std::string_view storedVersion, std::string_view jsonData)
{
	std::error_code error;
	if (!std::filesystem::exists(path, error))
		return false;
	// The flag is written as 0 whatever the file held before, so an object opened for encryption
	// will report the result as damaged.
	return Engine::Storage::WriteAtomically(path, MakeFile(storedVersion, false, jsonData));
}

LocalSave::ReadStatus LocalSave::LoadData(const std::filesystem::path& path, std::string& storedVersion,
                                          std::string& jsonData, std::string& error, bool requireEnciphered)
{
	return LoadData(path, ENCRYPT_HASH_KEY(), storedVersion, jsonData, error, requireEnciphered);
}

LocalSave::ReadStatus LocalSave::LoadData(const std::filesystem::path& path, std::string_view keyText,
                                          std::string& storedVersion, std::string& jsonData, std::string& error,
                                          bool requireEnciphered)
{
	storedVersion.clear();
	jsonData.clear();
	std::error_code problem;
	if (!std::filesystem::exists(path, problem))
	{
		// Only true absence counts as missing. Another failure, such as denied access, must not
		// look like an absent file, or a caller could start afresh and save over it.
		if (!problem || problem == std::errc::no_such_file_or_directory)
			return ReadStatus::Missing;
		error = "it cannot be looked at: " + problem.message();
		return ReadStatus::Unreadable;
	}
	const std::optional<std::string> bytes = Engine::Storage::ReadAll(path);
	if (!bytes)
	{
		error = "it cannot be read";
		return ReadStatus::Unreadable;
	}
	return ReadFile(*bytes, keyText, storedVersion, jsonData, error, requireEnciphered);
}

std::string LocalSave::LoadData(const std::filesystem::path& path)
{
	std::string storedVersion, jsonData, error;
	const ReadStatus status = LoadData(path, storedVersion, jsonData, error);
	if (status == ReadStatus::Damaged || status == ReadStatus::Unreadable)
		Engine::Log::Error(Quoted(path) + " cannot be loaded: " + error);
	return jsonData;
}

std::optional<nlohmann::ordered_json> LocalSave::LoadJsonObject(const std::filesystem::path& path)
{
	const std::string json = LoadData(path);
	// JSON text that was read has at least one character, so empty text can only mean that nothing
	// was read.
	if (json.empty())
		return std::nullopt;
	// ReadFile printed this text from a tree within the depth limit, so it parses again without
	// that check.
	return nlohmann::ordered_json::parse(json);
}

std::string LocalSave::MakeFile(std::string_view storedVersion, bool enciphered, std::string_view payload)
{
	Engine::BinaryWriter writer;
	// ReadFile takes the fields in this same order. Version "1.0" with the plain payload {"a":1}
	// makes 13 bytes: 1 + 3 for the version, 1 for the flag, 1 + 7 for the payload.
	writer.WriteString(storedVersion);
	writer.WriteBool(enciphered);
	writer.WriteString(payload);
	return writer.Bytes();
}

LocalSave::ReadStatus LocalSave::ReadFile(std::string_view bytes, std::string_view keyText, std::string& storedVersion,
                                          std::string& jsonData, std::string& error, bool requireEnciphered)
{
	storedVersion.clear();
	jsonData.clear();
	Engine::BinaryReader reader(bytes);
	std::string text, payload;
	uint8_t flag = 0;
	if (!reader.ReadString(text) || !reader.ReadByte(flag) || !reader.ReadString(payload))
	{
		error = "it is cut short";
		return ReadStatus::Damaged;
	}
	if (flag == 0 && requireEnciphered)
	{
		error = "it is marked plain, but this save is always enciphered";
		return ReadStatus::Damaged;
	}
	if (flag != 0)
	{
		const SaveCipher cipher(keyText);
		if (!cipher.HasKey())
		{
			// Without a key nothing is known about the payload. Calling it damaged would make
			// KeepUnloaded move aside a save that may be whole.
			error = NoKeyText();
			return ReadStatus::Unreadable;
		}
		std::optional<std::string> plain = cipher.Decrypt(payload, text, error);
		if (!plain)
			return ReadStatus::Damaged;
		payload = std::move(*plain);
	}
	try
	{
		// Parsing and printing again proves that the payload is JSON and drops spare whitespace: {
		// "a" : 1 } becomes {"a":1}.
		jsonData = ParseJson(payload).dump();
	}
	catch (const std::exception& problem)
	{
		error = std::string("its payload is no JSON text: ") + problem.what();
		return ReadStatus::Damaged;
	}
	// Handed out last, so the version stays empty when a check above fails.
	storedVersion = std::move(text);
	return ReadStatus::Read;
}

} // namespace Korvo
