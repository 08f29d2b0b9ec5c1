// Korvo/Save: the local save file, its cipher, JSON conversion, serialisable values, files and archives.
#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Korvo/Save/JsonConvertHelper.h"

namespace Korvo
{

/// One record kept in one file of the data folder. The caller creates the object, calls Open once,
/// then Save and Load as often as needed; nothing is cached, every Load reads the file again.
///
/// The file: the version text, one flag byte (1 when the payload is enciphered, 0 when not; any
/// other value reads as enciphered) and the payload, the record's compact JSON or that JSON
/// enciphered with SaveCipher under the version text. Both texts are UTF-8 with a length prefix
/// of 7-bit groups (BinaryWriter); bytes after the payload are never looked at.
///
/// Saving replaces the file atomically, so a crash in the middle leaves the old file whole. A file
/// that is there but cannot be loaded is never written over: a damaged one (cut short, failing
/// the cipher's check, no JSON, not the record) is reported by name and moved aside to
/// "<name>.bad-<time>"; one that cannot be read for now (an error of the disk, no key for the
/// cipher) is reported and left in place, and this object then refuses to save over it until it
/// is opened again. Main thread only; nothing guards two objects on one file.
class LocalSave
{
public:
	enum class ReadStatus
	{
		Read,
		Missing,
		/// The bytes are no whole save.
		Damaged,
		/// The file is there but cannot be read now.
		Unreadable,
	};

	LocalSave() = default;
	virtual ~LocalSave() = default;
	LocalSave(const LocalSave&) = default;
	LocalSave& operator=(const LocalSave&) = default;
	LocalSave(LocalSave&&) = default;
	LocalSave& operator=(LocalSave&&) = default;

	/// Keeps the three values and makes the path; whether the file exists. A name that is not a
	/// plain file name of the data folder (empty, "..", a separator) is refused with a log line,
	/// and Save and Load then fail.
	virtual bool Open(std::string filename, std::string version, bool isEncryption);
	/// The data folder + "/" + filename; nothing for a name that would leave the folder.
	virtual std::optional<std::filesystem::path> MakeFullPath(std::string_view filename) const;
	bool IsFileExist() const;

	/// Writes the record; false (logged) when it could not be written.
	template <class T> bool Save(const T& record)
	{
		std::string json;
		try
		{
			json = JsonConvertHelper::SerializeObject(record);
		}
		catch (const std::exception& problem)
		{
			return RefuseRecord(problem.what());
		}
		return SaveText(json);
	}
	/// The record of the file; nothing when there is none or it cannot be loaded.
	template <class T> std::optional<T> Load()
	{
		std::string version, json;
		return Load<T>(version, json);
	}
	/// The same, also handing out the stored version text and the JSON text (empty unless loaded).
	template <class T> std::optional<T> Load(std::string& storedVersion, std::string& json);
	/// The file's version text only; empty when there is no file (or, logged, when it is cut short).
	std::string LoadVersion() const;
	void DeleteData();

	const std::filesystem::path& FullPath() const { return fullPath; }

	/// The key text of the payload cipher, from the settings asset LocalSaveSetting; empty when
	/// there is none.
	static std::string ENCRYPT_HASH_KEY();
	static void DeleteFile(const std::filesystem::path& path);
	/// Writes version, a 0 flag and the JSON text, only when the file already exists; whether it
	/// was written.
	static bool SaveData(const std::filesystem::path& path, std::string_view version, std::string_view jsonData);
	/// Reads the file: its version text and its payload as compact JSON text (both empty unless
	/// Read); `error` says what is wrong with a file that is there but was not read. With
	/// `requireEnciphered` a file marked plain is Damaged.
	static ReadStatus LoadData(const std::filesystem::path& path, std::string& version, std::string& jsonData,
	                           std::string& error, bool requireEnciphered = false);
	/// The same, deciphering with `keyText` instead of this class's key.
	static ReadStatus LoadData(const std::filesystem::path& path, std::string_view keyText, std::string& version,
	                           std::string& jsonData, std::string& error, bool requireEnciphered = false);
	/// The JSON text of the file; empty (logged when the file is there) when it was not read.
	static std::string LoadData(const std::filesystem::path& path);
	/// That JSON text as a JSON tree.
	static std::optional<nlohmann::ordered_json> LoadJsonObject(const std::filesystem::path& path);

	/// The bytes of a file.
	static std::string MakeFile(std::string_view version, bool enciphered, std::string_view payload);
	/// Splits the bytes of a file into its version text and its payload as compact JSON text,
	/// deciphering it with `keyText` when the flag says so. Read, Damaged, or Unreadable when the
	/// payload is enciphered and there is no key; `error` says why. With `requireEnciphered` a
	/// payload marked plain is Damaged: for a save that is always enciphered, a plain one is a
	/// forgery that would skip the cipher's check.
	static ReadStatus ReadFile(std::string_view bytes, std::string_view keyText, std::string& version,
	                           std::string& jsonData, std::string& error, bool requireEnciphered = false);

protected:
	/// Enciphers the JSON text and writes it; false (logged) when that fails.
	virtual bool SaveEncrypt(std::string_view json);
	/// The key text this object enciphers with and deciphers its own file with.
	virtual std::string CipherKey() const;
	/// The JSON text enciphered with CipherKey; nothing (logged) when that fails.
	std::optional<std::string> Encipher(std::string_view json) const;
	/// Writes the three fields: version, isEncryption, data.
	bool SaveFile(std::string_view data);

	std::string filename;
	std::string version;
	std::filesystem::path fullPath;
	bool isEncryption = false;

private:
	bool SaveText(std::string_view json);
	/// Logs that the record has no JSON text (broken UTF-8 in a text, say); false.
	bool RefuseRecord(std::string_view reason) const;
	/// LoadData on this object's file, dealing with a file that is there but was not read.
	bool ReadForLoad(std::string& storedVersion, std::string& json);
	/// Moves a damaged file aside, or keeps an unreadable one from being written over.
	void KeepUnloaded(ReadStatus status, std::string_view reason);

	/// A file that could not be loaded and is still in place: not to be written over.
	bool m_keepFile = false;
};

template <class T> std::optional<T> LocalSave::Load(std::string& storedVersion, std::string& json)
{
	if (!ReadForLoad(storedVersion, json))
		return std::nullopt;
	try
	{
		return JsonConvertHelper::DeserializeObject<T>(json);
	}
	catch (const std::exception& problem)
	{
		storedVersion.clear();
		json.clear();
		KeepUnloaded(ReadStatus::Damaged, std::string("its payload is not the record asked for: ") + problem.what());
		return std::nullopt;
	}
}

} // namespace Korvo
