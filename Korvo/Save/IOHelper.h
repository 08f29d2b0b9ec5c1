#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Korvo/Core/ePathType.h"
#include "engine/TypeName.h"

namespace Korvo
{

/// Whole objects kept in files as text: folder + "/" + name + ".txt". A file holds
/// {"type": "<type name>", "data": <the object as JSON>}; it is read back only as the type it names, so a file
/// can never make an object of another type. T goes to and from JSON through its to_json and from_json.
///
/// File names come from outside: a name that is not a plain file name (empty, with a separator, "." or "..")
/// gives no path, and nothing is read, written or deleted. Writes replace the file atomically, so a crash
/// leaves the old contents or the new, never a torn file.
class IOHelper
{
public:
	static constexpr std::string_view slash = "/";
	static constexpr std::string_view dot = ".";
	static constexpr std::string_view extension = "txt";

	/// "Level" for ResourceSprite and ResourceFont; the persistent data folder for every other value.
	static std::string GetDirectoryPath(ePathType pathType);
	/// The folder + "/" + fileName + ".txt"; empty text (logged) when fileName is no plain file name.
	static std::string GetFileFullPath(ePathType pathType, std::string_view fileName);
	static std::string GetFileFullPath(std::string_view path, std::string_view fileName);

	static bool IsExist(std::string_view fullPath);

	/// Creates or replaces the file with the object; false (logged) when it cannot be written.
	template <class T> static bool SaveFile(std::string_view fullPath, const T& object)
	{
		return WriteObject(fullPath, Engine::TypeName<T>(), nlohmann::json(object));
	}
	template <class T> static bool SaveFile(std::string_view path, std::string_view name, const T& object)
	{
		return SaveFile(GetFileFullPath(path, name), object);
	}
	template <class T> static bool SaveFile(ePathType pathType, std::string_view name, const T& object)
	{
		return SaveFile(GetFileFullPath(pathType, name), object);
	}

	/// False without a message when the file is missing; false (logged, naming the file) when it is damaged or
	/// holds another type; `object` is changed only on success.
	template <class T> static bool LoadFile(std::string_view fullPath, T& object)
	{
		nlohmann::json data;
		if (!ReadObject(fullPath, Engine::TypeName<T>(), data))
			return false;
		try
		{
			T loaded = data.get<T>();
			object = std::move(loaded);
			return true;
		}
		catch (const std::exception& error)
		{
			LogUnreadable(fullPath, error.what());
			return false;
		}
	}
	template <class T> static bool LoadFile(std::string_view path, std::string_view name, T& object)
	{
		return LoadFile(GetFileFullPath(path, name), object);
	}
	template <class T> static bool LoadFile(ePathType pathType, std::string_view name, T& object)
	{
		return LoadFile(GetFileFullPath(pathType, name), object);
	}

	/// Deletes the file when it exists; false (logged) when it exists and cannot be deleted.
	static bool DeleteData(std::string_view fullPath);
	static bool DeleteData(std::string_view path, std::string_view name);
	static bool DeleteData(ePathType pathType, std::string_view name);

private:
	static bool WriteObject(std::string_view fullPath, const std::string& typeName, const nlohmann::json& data);
	static bool ReadObject(std::string_view fullPath, const std::string& typeName, nlohmann::json& data);
	static void LogUnreadable(std::string_view fullPath, std::string_view reason);
};

} // namespace Korvo
