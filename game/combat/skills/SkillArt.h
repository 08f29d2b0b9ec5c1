#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

/// The pictures of the skills' own objects, drawn in code as the atlas "Skills" in the style of
/// the units' and items' art (a dark outline, a lit face, a shine): the orbiting shields, an iron
/// one ("Shield_Iron") and a gilded one of the super alloy ("Shield_Alloy"), 0.56 world units high.
class SkillArt
{
public:
	static constexpr const char* kAtlasName = "Skills";

	/// Registers the atlas, so that templates can name its sprites; once.
	static void Register();
	/// The sprite of that name; null, logged, for a name the atlas does not draw.
	static std::shared_ptr<const Engine::Sprite> Get(std::string_view name);
};
