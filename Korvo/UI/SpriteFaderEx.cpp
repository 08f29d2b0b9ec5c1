#include "Korvo/UI/SpriteFaderEx.h"

#include "engine/render/SpriteRenderer.h"

namespace Korvo
{

void SpriteFaderEx::SetAlpha(Engine::SpriteRenderer* renderer, float alpha)
{
	if (renderer)
		renderer->color.a = alpha;
}

} // namespace Korvo
