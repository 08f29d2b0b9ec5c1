#pragma once

namespace Engine
{
class SpriteRenderer;
}

namespace Korvo
{

/// Helpers on sprite renderers.
class SpriteFaderEx
{
public:
	/// Keeps the colour's red, green and blue and sets its alpha; nothing without a renderer.
	static void SetAlpha(Engine::SpriteRenderer* renderer, float alpha);
};

} // namespace Korvo
