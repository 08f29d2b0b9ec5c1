/*
 * Turns resource paths into files under one root folder, and those files into text, JSON or
 * settings assets. The loaders build on one another: LoadAsset reads through ReadJson, that
 * through LoadText, and that through Find, so the path rules live in one place. MakeAsset needs no
 * file and works on a parsed document alone. The static map s_assets owns the loaded assets, and
 * callers get raw pointers that hold only until UnloadAsset or SetRoot drops the entry.
 */
#include "engine/Resources.h"

#include <cstdlib>
#include <fstream>

#include "engine/Log.h"

namespace Engine
{

namespace
{
std::filesystem::path& RootStorage()
{
	static std::filesystem::path root = std::filesystem::path("Resources");
	return root;
}

// Compares whole path components, so "a..b" passes while "a/../b" is refused even though it would
// end up inside the folder.
bool StaysInside(const std::filesystem::path& relative)
{
	if (relative.is_absolute())
		return false;
	for (const auto& part : relative)
		if (part == "..")
			return false;
	return true;
}
} // namespace

const std::filesystem::path& Resources::Root()
{
	return RootStorage();
}

void Resources::SetRoot(std::filesystem::path root)
{
	RootStorage() = std::move(root);
	s_assets.clear();
	++s_generation;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path)
{
	const std::filesystem::path relative(path);
	if (path.empty() || !StaysInside(relative))
		return std::nullopt;
	std::error_code error;
	// The path as written is tried first, so an exact file name wins over one with an added
	// extension.
	for (const char* extension : {"", ".json", ".txt"})
	{
		std::filesystem::path candidate = Root() / relative;
		// += appends to the name instead of replacing an extension: "Room.v2" becomes
		// "Room.v2.json".
		candidate += extension;
		if (std::filesystem::is_regular_file(candidate, error))
			return candidate;
	}
	return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path)
{
	const auto file = Find(path);
	if (!file)
		return std::nullopt;
	// Opened at the end so that tellg gives the size, and in binary so that this size matches the
	// bytes read. An empty file yields an empty string, not nullopt.
	std::ifstream in(*file, std::ios::binary | std::ios::ate);
	const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
	if (size < 0)
		return std::nullopt;
	// One read of the whole file: a stream copy goes a few bytes at a time.
	std::string text(static_cast<size_t>(size), '\0');
	in.seekg(0);
	if (!in.read(text.data(), static_cast<std::streamsize>(text.size())))
		return std::nullopt;
	return text;
}

Resources::ReadResult Resources::ReadJson(std::string_view path, nlohmann::json& out, std::string& error)
{
	const auto text = LoadText(path);
	if (!text)
		return ReadResult::Missing;
	try
	{
		out = nlohmann::json::parse(*text);
		return ReadResult::Ok;
	}
	catch (const nlohmann::json::exception& problem)
	{
		error = "file " + Find(path).value_or(std::filesystem::path(path)).string() +
		        " is not valid JSON: " + problem.what();
		return ReadResult::Invalid;
	}
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path)
{
	nlohmann::json json;
	std::string error;
	switch (ReadJson(path, json, error))
	{
	case ReadResult::Ok:
		return json;
	case ReadResult::Invalid:
		Log::Error("resource '" + std::string(path) + "': " + error);
		break;
	case ReadResult::Missing:
		break;
	}
	return std::nullopt;
}

std::unique_ptr<ScriptableObject> Resources::MakeAsset(const nlohmann::json& document, const TypeInfo* expected,
                                                       std::string& error, const TypeInfo** made)
{
	if (!document.is_object())
	{
		error = "expected an object with \"type\" and \"fields\"";
		return nullptr;
	}
	for (const auto& [key, value] : document.items())
		if (key != "type" && key != "fields")
		{
			error = "unknown member '" + key + "' (an asset has \"type\" and \"fields\")";
			return nullptr;
		}
	// A "type" in the document takes precedence over `expected`, which then only serves as a check
	// below; without either, type stays null and is refused.
	const TypeInfo* type = expected;
	if (const auto named = document.find("type"); named != document.end())
	{
		type = named->is_string() ? TypeRegistry::Instance().Find(named->get<std::string>()) : nullptr;
		if (!type)
		{
			error = "member 'type': " + Detail::Quote(*named) + " is not a registered type";
			return nullptr;
		}
	}
	const TypeInfo* root = TypeRegistry::Instance().Of<ScriptableObject>();
	if (!type || !type->IsA(*root) || !type->CanCreate())
	{
		error = "member 'type': " + (type ? type->Name() : std::string("(none)")) + " is not a settings asset type";
		return nullptr;
	}
	if (expected && !type->IsA(*expected))
	{
		error = "holds a " + type->Name() + ", not a " + expected->Name();
		return nullptr;
	}
	// The IsA check against ScriptableObject above is what makes this downcast valid.
	std::unique_ptr<ScriptableObject> asset(static_cast<ScriptableObject*>(type->Create().release()));
	NoReferenceReader reader(false);
	const auto fields = document.find("fields");
	// A document without "fields" is accepted and leaves the asset as Create made it.
	if (fields != document.end() && !type->ReadObjectFields(*fields, asset.get(), reader, error))
		return nullptr;
	if (made)
		*made = type;
	return asset;
}

ScriptableObject* Resources::LoadAsset(std::string_view path, const TypeInfo* expected)
{
	// The key is the path exactly as the caller spelled it, so "A" and "A.json" are cached as two
	// separate assets. A cached asset of another type gives null without a log line.
	if (const auto cached = s_assets.find(path); cached != s_assets.end())
		return !expected || cached->second.type->IsA(*expected) ? cached->second.asset.get() : nullptr;
	nlohmann::json document;
	std::string error;
	const ReadResult read = ReadJson(path, document, error);
	if (read == ReadResult::Missing)
		return nullptr;
	LoadedAsset loaded;
	// After Invalid, `error` is already filled in and the asset stays null, so both kinds of
	// failure meet in the log call below. Failures are not cached: the next call reads the file
	// again.
	if (read == ReadResult::Ok)
	{
		loaded.asset = MakeAsset(document, expected, error, &loaded.type);
		if (!loaded.asset)
			error = "file " + Find(path)->string() + ": " + error;
	}
	if (!loaded.asset)
	{
		Log::Error("settings asset '" + std::string(path) + "': " + error);
		return nullptr;
	}
	// The asset is named after the last path segment: "Table/TableUnit" gives "TableUnit".
	const size_t slash = path.rfind('/');
	loaded.asset->SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
	ScriptableObject* asset = loaded.asset.get();
	s_assets.emplace(std::string(path), std::move(loaded));
	return asset;
}

void Resources::LogUnregistered(std::string_view path, std::string_view typeName)
{
	Log::Error("settings asset '" + std::string(path) + "' asked for as " + std::string(typeName) +
	           ", a type that is not registered");
}

void Resources::UnloadAsset(std::string_view path)
{
	if (const auto cached = s_assets.find(path); cached != s_assets.end())
		s_assets.erase(cached);
}

} // namespace Engine
