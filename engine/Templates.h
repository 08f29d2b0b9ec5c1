#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Resources.h"
#include "engine/Template.h"

namespace Engine
{

class GameObject;
class Transform;

/// Templates by path: JSON files under the resources folder ("Prefab/Room/Room_1") or C++
/// builders registered under a path. Parsed templates are cached. Rooms, popups, pools and
/// scenes all load through here.
class Templates
{
public:
	/// A builder takes the place of any file of that path. It returns the root it made under
	/// `parent`, or null.
	static void RegisterBuilder(const std::string& path, Template::Builder builder);
	/// The path is served by its file again.
	static void RemoveBuilder(std::string_view path);

	/// The template of a path, parsed once; null when there is none, with a log line naming the
	/// path and, for a malformed file, the file, object, component and field at fault.
	static std::shared_ptr<const Template> Load(std::string_view path);
	/// Loads the templates of many paths into the cache at once (their files are read and parsed
	/// side by side, their fields checked on this thread), so that Load finds them there; nothing
	/// is logged.
	static void Preload(const std::vector<std::string>& paths);
	/// Whether a builder or a usable file exists for the path, without logging.
	static bool Exists(std::string_view path);

	/// A clone of the template at `path` under `parent` (null: a root of the active scene). The
	/// root is named as in the template with "(Clone)" after it. Null, with a log line naming the
	/// path, when there is no usable template.
	static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
	static GameObject* Instantiate(const Template& source, Transform* parent = nullptr,
	                               const Placement* placement = nullptr);

	/// Builds the roots of a scene document into the active scene, names unchanged.
	static bool BuildScene(std::string_view path);
	/// Registers a scene whose objects come from the document at `path`.
	static void RegisterScene(const std::string& sceneName, std::string path);

	/// Forgets parsed templates (builders stay); files changed on disk are read again.
	static void ClearCache() { s_parsed.clear(); }

private:
	/// Threads that read files for Preload, at most.
	static constexpr size_t kPreloadThreads = 8;

	struct Entry
	{
		std::shared_ptr<const Template> parsed;
		std::string error;
	};
	/// A file as read, with its object tree when it is a document, before its fields are checked.
	struct Document
	{
		Resources::ReadResult result = Resources::ReadResult::Missing;
		std::shared_ptr<Template> tree;
		std::string error;
	};
	/// Drops the cache when the resources moved.
	static void ForgetStale();
	static const Entry& Fetch(std::string_view path);
	/// Touches nothing shared, so it runs on any thread.
	static Document Read(std::string_view path);
	static Entry MakeEntry(std::string_view path, Document read);

	static inline std::map<std::string, std::shared_ptr<const Template>, std::less<>> s_builders;
	// Never destroyed: the parsed trees are a great many small blocks, and freeing them one by one
	// at exit is work the system does anyway. They stay reachable, so no leak is reported.
	static inline std::map<std::string, Entry, std::less<>>& s_parsed = *new std::map<std::string, Entry, std::less<>>;
	static inline int s_generation = -1;
};

} // namespace Engine
