/*
 * Turns resource paths into files under one root folder and reads them as text or JSON. LoadJson
 * goes through LoadText, which goes through Find, so the path checks in Find hold for all three. A
 * missing file gives an empty result without a log line.
 */
#include "engine/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace Engine
{

namespace
{
std::filesystem::path& RootStorage()
{
	// Runs once, on first use; later changes to the environment variable have no effect, and an
	// empty one counts as unset.
	static std::filesystem::path root = [] {
		if (const char* env = std::getenv("KORVO_RESOURCES"); env && *env)
			return std::filesystem::path(env);
		return std::filesystem::path(KORVO_SOURCE_DIR) / "Resources";
	}();
	return root;
}

bool StaysInside(const std::filesystem::path& relative)
{
	if (relative.is_absolute())
		return false;
	// Compares whole components: "a/../b" is refused, while "a..b" passes.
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
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path)
{
	const std::filesystem::path relative(path);
	if (path.empty() || !StaysInside(relative))
		return std::nullopt;
	std::error_code error;
	for (const char* extension : {"", ".json", ".txt"})
	{
		std::filesystem::path candidate = Root() / relative;
		// Appends rather than replaces, so "Room.v2" becomes "Room.v2.json".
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
	std::ifstream in(*file, std::ios::binary);
	if (!in)
		return std::nullopt;
	std::ostringstream text;
	text << in.rdbuf();
	return text.str();
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path)
{
	const auto text = LoadText(path);
	if (!text)
		return std::nullopt;
	// Parsing without exceptions yields a discarded value on bad input; a valid JSON null is not
	// discarded and is returned.
	nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
	if (json.is_discarded())
	{
		Log::Error("resource '" + std::string(path) + "' is not valid JSON");
		return std::nullopt;
	}
	return json;
}

} // namespace Engine
