/*
 * Turns a folder and a plain name into a path and keeps one typed JSON document in the file there.
 * The header's templates convert objects to and from JSON and hand the tree to WriteObject or take
 * it from ReadObject. A refused name becomes an empty path, which reading and writing treat as no
 * file, so the one check in GetFileFullPath serves the overloads that take a name.
 */
#include "Korvo/Save/IOHelper.h"

#include <filesystem>
#include <system_error>

#include "engine/Log.h"
#include "engine/platform/Storage.h"

namespace Korvo
{

namespace
{
bool IsPlainFileName(std::string_view name)
{
	// A NUL inside the name is refused as well, because system calls end a path at it and would
	// lose the extension.
	return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
	       name.find('\0') == std::string_view::npos;
}
} // namespace

std::string IOHelper::GetDirectoryPath(ePathType pathType)
{
	if (pathType == ResourceSprite || pathType == ResourceFont)
		return "Level";
	return Engine::Storage::DataFolder().string();
}

std::string IOHelper::GetFileFullPath(ePathType pathType, std::string_view fileName)
{
	return GetFileFullPath(GetDirectoryPath(pathType), fileName);
}

std::string IOHelper::GetFileFullPath(std::string_view path, std::string_view fileName)
{
	if (!IsPlainFileName(fileName))
	{
		Engine::Log::Error("IOHelper: \"" + std::string(fileName) +
		                   "\" is not a plain file name (it is empty or holds a separator or \"..\"); no file is used");
		return {};
	}
	std::string fullPath(path);
	// The folder "Level" and the name "hero" give "Level/hero.txt".
	fullPath.append(slash).append(fileName).append(dot).append(extension);
	return fullPath;
}

bool IOHelper::IsExist(std::string_view fullPath)
{
	// With an error code a failed lookup answers false instead of throwing.
	std::error_code error;
	return !fullPath.empty() && std::filesystem::is_regular_file(std::filesystem::path(fullPath), error);
}

bool IOHelper::WriteObject(std::string_view fullPath, const std::string& typeName, const nlohmann::json& data)
{
	if (fullPath.empty())
		return false;
	const std::filesystem::path file(fullPath);
	std::error_code error;
	if (file.has_parent_path())
		std::filesystem::create_directories(file.parent_path(), error);
	const nlohmann::json document = {{"type", typeName}, {"data", data}};
	// The replace handler writes broken UTF-8 as U+FFFD, where the default handler would throw out
	// of the save.
	return Engine::Storage::WriteAtomically(file,
	                                        document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

bool IOHelper::ReadObject(std::string_view fullPath, const std::string& typeName, nlohmann::json& data)
{
	if (!IsExist(fullPath))
		return false;
	const auto text = Engine::Storage::ReadAll(std::filesystem::path(fullPath));
	if (!text)
	{
		LogUnreadable(fullPath, "it cannot be read");
		return false;
	}
	// With exceptions off, malformed text gives a discarded value, which the is_object test below
	// turns away.
	nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
	if (!document.is_object() || !document.contains("type") || !document["type"].is_string() ||
	    !document.contains("data"))
	{
		LogUnreadable(fullPath, "it is not an object file ({\"type\": ..., \"data\": ...})");
		return false;
	}
	if (document["type"] != typeName)
	{
		LogUnreadable(fullPath, "it holds a " + document["type"].get<std::string>() + ", not a " + typeName);
		return false;
	}
	// Assigned only after the type has matched, so a failed read leaves the caller's tree as it
	// was.
	data = std::move(document["data"]);
	return true;
}

void IOHelper::LogUnreadable(std::string_view fullPath, std::string_view reason)
{
	Engine::Log::Error("IOHelper: file " + std::string(fullPath) + " was not loaded: " + std::string(reason));
}

bool IOHelper::DeleteData(std::string_view fullPath)
{
	if (!IsExist(fullPath))
		return true;
	std::error_code error;
	if (std::filesystem::remove(std::filesystem::path(fullPath), error))
		return true;
	Engine::Log::Error("IOHelper: file " + std::string(fullPath) + " could not be deleted: " + error.message());
	return false;
}

bool IOHelper::DeleteData(std::string_view path, std::string_view name)
{
	const std::string fullPath = GetFileFullPath(path, name);
	// DeleteData takes an empty path for a file already gone and answers true, so a refused name
	// has to be caught first.
	return !fullPath.empty() && DeleteData(fullPath);
}

bool IOHelper::DeleteData(ePathType pathType, std::string_view name)
{
	return DeleteData(GetDirectoryPath(pathType), name);
}

} // namespace Korvo
