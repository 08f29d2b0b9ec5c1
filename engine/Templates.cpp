#include "engine/Templates.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

namespace Engine
{

namespace
{
constexpr std::string_view kCloneSuffix = "(Clone)";
}

void Templates::RegisterBuilder(const std::string& path, Template::Builder builder)
{
	s_builders[path] = Template::FromBuilder(std::move(builder));
}

void Templates::RemoveBuilder(std::string_view path)
{
	if (const auto found = s_builders.find(path); found != s_builders.end())
		s_builders.erase(found);
}

const Templates::Entry& Templates::Fetch(std::string_view path)
{
	if (s_generation != Resources::Generation())
	{
		s_parsed.clear();
		s_generation = Resources::Generation();
	}
	if (const auto cached = s_parsed.find(path); cached != s_parsed.end())
		return cached->second;
	Entry entry;
	nlohmann::json document;
	std::string error;
	switch (Resources::ReadJson(path, document, error))
	{
	case Resources::ReadResult::Missing:
		entry.error = "template '" + std::string(path) + "' not found under " + Resources::Root().string();
		break;
	case Resources::ReadResult::Invalid:
		entry.error = "template '" + std::string(path) + "': " + error;
		break;
	case Resources::ReadResult::Ok:
		entry.parsed = Template::Parse(document, error, std::string(path));
		if (!entry.parsed)
			entry.error =
			    "template '" + std::string(path) + "' (file " + Resources::Find(path)->string() + "): " + error;
		break;
	}
	return s_parsed.emplace(std::string(path), std::move(entry)).first->second;
}

std::shared_ptr<const Template> Templates::Load(std::string_view path)
{
	if (const auto builder = s_builders.find(path); builder != s_builders.end())
		return builder->second;
	const Entry& entry = Fetch(path);
	if (!entry.parsed)
		Log::Error(entry.error);
	return entry.parsed;
}

bool Templates::Exists(std::string_view path)
{
	return s_builders.count(path) != 0 || Fetch(path).parsed != nullptr;
}

GameObject* Templates::Instantiate(std::string_view path, Transform* parent)
{
	const std::shared_ptr<const Template> source = Load(path);
	if (!source)
		return nullptr;
	if (source->RootCount() != 1)
	{
		Log::Error("template '" + std::string(path) + "' is a scene of " + std::to_string(source->RootCount()) +
		           " objects, not a template of one");
		return nullptr;
	}
	GameObject* root = Instantiate(*source, parent);
	if (!root)
		Log::Error("template '" + std::string(path) + "': its builder made no object");
	return root;
}

GameObject* Templates::Instantiate(const Template& source, Transform* parent, const Placement* placement)
{
	const std::vector<GameObject*> roots = source.Build(parent, kCloneSuffix, placement);
	return roots.empty() ? nullptr : roots.front();
}

bool Templates::BuildScene(std::string_view path)
{
	const std::shared_ptr<const Template> source = Load(path);
	if (!source)
		return false;
	source->Build(nullptr, {});
	return true;
}

void Templates::RegisterScene(const std::string& sceneName, std::string path)
{
	SceneManager::Register(sceneName, [path = std::move(path)] { BuildScene(path); });
}

} // namespace Engine
