#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Korvo/Singletons/MonoSingleton.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

/// What the "Game" scene loads by name: the templates of the five pools, and the sprites of its
/// atlases indexed by sprite name once per run, so an icon change costs one lookup.
class ResourceManager : public Korvo::MonoSingleton<ResourceManager>
{
public:
	/// Pool templates by path ("Prefab/Pool/UnitPool"), each holding one Korvo::Experimentals::Pool.
	std::string unitPool;
	std::string bulletPool;
	std::string ability;
	std::string uiPool;
	std::string effectPool;
	/// Materials by resource path, set in the scene; the renderer draws with its own, so nothing reads them.
	std::string colorMaterial;
	std::string spriteMaterial;
	/// Atlases by name: a registered atlas of that name, else the sheet at that resource path.
	std::vector<std::string> SpriteAtlas;
	/// Sprites by name, filled by Initialize.
	std::map<std::string, std::shared_ptr<const Engine::Sprite>, std::less<>> resources;

	/// Indexes the sprites of every atlas, in order. A name already indexed keeps its first
	/// sprite; each later one is logged (the log text is the name).
	void Initialize();
	void InitializeSpriteAtlas(const Engine::SpriteAtlas& atlas);
	/// The sprite of that name, or null.
	std::shared_ptr<const Engine::Sprite> Get(std::string_view name) const;
	/// What is loaded under that name as a T: null when nothing is, or something of another kind
	/// (the resources are sprites).
	template <typename T> std::shared_ptr<const T> Load(std::string_view name) const
	{
		if constexpr (std::is_same_v<T, Engine::Sprite>)
			return Get(name);
		else
			return nullptr;
	}
	/// The sprite of that name from the scene's ResourceManager, or null.
	static std::shared_ptr<const Engine::Sprite> GetSprite(std::string_view name);
	/// Forgets the atlases (the sprites already indexed stay).
	void Release() { SpriteAtlas.clear(); }

	static void RegisterType();

protected:
	bool WantsUpdates() const override { return false; }
};
