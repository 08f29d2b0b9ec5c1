/*
 * Fills a name-to-sprite map from the listed atlases and answers lookups from it. Initialize has
 * to run before Get can find anything, and the static GetSprite goes through the scene's instance.
 */
#include "game/combat/scene/ResourceManager.h"

#include "engine/Log.h"
#include "engine/TypeRegistry.h"

void ResourceManager::Initialize()
{
	for (const std::string& name : SpriteAtlas)
	{
		// An atlas already registered is reused; loading is only the fallback, and a name that
		// yields neither is skipped.
		std::shared_ptr<Engine::SpriteAtlas> atlas = Engine::SpriteAtlas::Find(name);
		if (!atlas)
			atlas = Engine::SpriteAtlas::Load(name);
		if (atlas)
			InitializeSpriteAtlas(*atlas);
	}
}

void ResourceManager::InitializeSpriteAtlas(const Engine::SpriteAtlas& atlas)
{
	constexpr std::string_view kCloneSuffix = "(Clone)";
	for (const auto& sprite : atlas.Sprites())
	{
		std::string key = sprite->name;
		// Strips each occurrence, so "icon(Clone)(Clone)" is indexed as "icon" and callers can ask
		// for the plain name.
		for (size_t at = key.find(kCloneSuffix); at != std::string::npos; at = key.find(kCloneSuffix))
			key.erase(at, kCloneSuffix.size());
		// Indexing the same atlas again therefore logs its names and leaves the map unchanged.
		if (resources.count(key))
			Engine::Log::Error(key);
		else
			resources.emplace(std::move(key), sprite);
	}
}

std::shared_ptr<const Engine::Sprite> ResourceManager::Get(std::string_view name) const
{
	// The map's std::less<> comparator lets a string_view be searched without building a
	// std::string.
	const auto found = resources.find(name);
	return found == resources.end() ? nullptr : found->second;
}

std::shared_ptr<const Engine::Sprite> ResourceManager::GetSprite(std::string_view name)
{
	const ResourceManager* manager = Instance();
	return manager ? manager->Load<Engine::Sprite>(name) : nullptr;
}

void ResourceManager::RegisterType()
{
	Engine::TypeRegistry::Instance()
	    .Register<ResourceManager>()
	    .Field("unitPool", &ResourceManager::unitPool)
	    .Field("bulletPool", &ResourceManager::bulletPool)
	    .Field("ability", &ResourceManager::ability)
	    .Field("uiPool", &ResourceManager::uiPool)
	    .Field("effectPool", &ResourceManager::effectPool)
	    .Field("colorMaterial", &ResourceManager::colorMaterial)
	    .Field("spriteMaterial", &ResourceManager::spriteMaterial)
	    .Field("SpriteAtlas", &ResourceManager::SpriteAtlas);
}
