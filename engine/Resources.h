#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/ScriptableObject.h"
#include "engine/TypeRegistry.h"

namespace Engine
{

/// Data assets loaded by path from the resources folder ("Table/TableUnit", "Prefab/Room/Room_1").
/// A path names a file with or without its extension; ".json" and ".txt" are tried in turn.
class Resources
{
public:
	/// The resources folder: "Resources" in the working folder until the program or SetRoot says otherwise.
	static const std::filesystem::path& Root();
	/// Changes the folder and forgets every loaded asset and template (handles to assets read null).
	static void SetRoot(std::filesystem::path root);
	/// Counts SetRoot calls, so caches of parsed resources know when to drop their entries.
	static int Generation() { return s_generation; }

	/// The file a resource path names, or nothing when there is none (or the path leaves the folder).
	static std::optional<std::filesystem::path> Find(std::string_view path);
	static std::optional<std::string> LoadText(std::string_view path);
	/// The parsed JSON of a resource; a parse error is logged with the file's name.
	static std::optional<nlohmann::json> LoadJson(std::string_view path);

	enum class ReadResult
	{
		Ok,
		Missing,
		Invalid,
	};
	/// LoadJson without logging: a parse error is described in `error`, naming the file.
	static ReadResult ReadJson(std::string_view path, nlohmann::json& out, std::string& error);

	/// The settings asset at `path` as a T, loaded once and kept: a JSON object
	/// {"type": "GameConfig", "fields": {...}} ("type" may be left out when it is T). Null when
	/// there is no such file or it holds another type; a malformed asset is logged, naming the
	/// file and the field, and gives null too.
	template <typename T> static T* Load(std::string_view path)
	{
		const TypeInfo* type = TypeRegistry::Instance().Of<T>();
		if (!type)
		{
			LogUnregistered(path, TypeName<T>());
			return nullptr;
		}
		return dynamic_cast<T*>(LoadAsset(path, type));
	}
	static ScriptableObject* LoadAsset(std::string_view path, const TypeInfo* expected);
	/// Makes a settings asset from its JSON; null with `error` set when it is malformed.
	static std::unique_ptr<ScriptableObject> MakeAsset(const nlohmann::json& document, const TypeInfo* expected,
	                                                   std::string& error, const TypeInfo** made = nullptr);
	/// Destroys a loaded asset; handles to it read null and the next Load reads the file again.
	static void UnloadAsset(std::string_view path);

private:
	static void LogUnregistered(std::string_view path, std::string_view typeName);
	static inline int s_generation = 0;
	struct LoadedAsset
	{
		std::unique_ptr<ScriptableObject> asset;
		const TypeInfo* type = nullptr;
	};
	static inline std::map<std::string, LoadedAsset, std::less<>> s_assets;
};

} // namespace Engine
