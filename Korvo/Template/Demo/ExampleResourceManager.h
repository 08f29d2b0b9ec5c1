#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Korvo/Singletons/ScriptableObjectSingleton.h"
#include "engine/render/Sprite.h"

namespace Korvo::Demo
{

/// The settings asset "ExampleResourceManager": the sprite atlas of the demo's screens and the
/// font its texts are drawn with, by name. Without an asset the defaults serve ("DemoAtlas").
class ExampleResourceManager : public ScriptableObjectSingleton<ExampleResourceManager>
{
public:
	/// The registered sprite atlas of that name.
	std::string atlas = "DemoAtlas";
	/// The text font asset; the engine draws every text with its own font set, so it only names it.
	std::string FontAsset;

	/// The sprite of that name from the atlas; null, with a warning, when it has none.
	static std::shared_ptr<const Engine::Sprite> GetSprite(std::string_view name);
	/// Drops the glyphs drawn so far, so a new language draws its own.
	static void ClearFontAssetData();

	static void RegisterType();

private:
	static ExampleResourceManager& Current();
};

} // namespace Korvo::Demo
