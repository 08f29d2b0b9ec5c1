#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine
{

/// Data assets loaded by path from the resources folder ("Table/TableUnit", "Prefab/Room/Room_1").
/// A path names a file with or without its extension; ".json" and ".txt" are tried in turn.
class Resources
{
public:
	/// The resources folder: $KORVO_RESOURCES, else the source tree's Resources/.
	static const std::filesystem::path& Root();
	static void SetRoot(std::filesystem::path root);

	/// The file a resource path names, or nothing when there is none (or the path leaves the folder).
	static std::optional<std::filesystem::path> Find(std::string_view path);
	static std::optional<std::string> LoadText(std::string_view path);
	/// The parsed JSON of a resource; a parse error is logged with the file's name.
	static std::optional<nlohmann::json> LoadJson(std::string_view path);
};

} // namespace Engine
