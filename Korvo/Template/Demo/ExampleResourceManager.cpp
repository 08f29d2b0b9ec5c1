/*
 * Serves sprites by name from the atlas that the settings asset names, and releases font data on
 * request. Access to the settings goes through Current().
 */
#include "Korvo/Template/Demo/ExampleResourceManager.h"

#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Font.h"

namespace Korvo::Demo
{

void ExampleResourceManager::RegisterType()
{
	Engine::TypeRegistry::Instance()
	    .Register<ExampleResourceManager>()
	    .Field("atlas", &ExampleResourceManager::atlas)
	    .Field("FontAsset", &ExampleResourceManager::FontAsset);
}

ExampleResourceManager& ExampleResourceManager::Current()
{
	// A static initialiser runs once, on the first call, so the fields are registered before the
	// settings instance is first fetched here.
	static const bool registered = (RegisterType(), true);
	(void)registered;
	return InstanceOrDefault();
}

// A missing atlas and a missing sprite end alike, with a null result and the same warning, so
// callers must accept null.
std::shared_ptr<const Engine::Sprite> ExampleResourceManager::GetSprite(std::string_view name)
{
	const std::string& atlasName = Current().atlas;
	const auto sheet = Engine::SpriteAtlas::Find(atlasName);
	std::shared_ptr<const Engine::Sprite> sprite = sheet ? sheet->GetSprite(name) : nullptr;
	if (!sprite)
		Engine::Log::Warning("demo sprite '" + std::string(name) + "' is not in the atlas '" + atlasName + "'");
	return sprite;
}

void ExampleResourceManager::ClearFontAssetData()
{
	Engine::Font::Release();
}

} // namespace Korvo::Demo
