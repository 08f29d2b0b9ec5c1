#include "Korvo/UI/SpriteFader.h"

#include "Korvo/UI/SpriteFaderEx.h"
#include "engine/TypeRegistry.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Korvo
{

void SpriteFader::RegisterType()
{
	Engine::TypeRegistry::Instance()
	    .Register<SpriteFader>()
	    .Field("isLoop", &SpriteFader::isLoop)
	    .Field("startDelay", &SpriteFader::startDelay)
	    .Field("fadeTime", &SpriteFader::fadeTime)
	    .Field("startAlpha", &SpriteFader::startAlpha)
	    .Field("endAlpha", &SpriteFader::endAlpha)
	    .Field("render", &SpriteFader::render);
}

void SpriteFader::Awake()
{
	if (!render)
		render = GetComponent<Engine::SpriteRenderer>();
}

void SpriteFader::OnEnable()
{
	if (!render)
		return;
	Engine::Tweens::Kill(render.Get(), true);
	SpriteFaderEx::SetAlpha(render.Get(), startAlpha);
	Engine::Tween fade = Engine::TweenShortcuts::Fade(render.Get(), endAlpha, fadeTime);
	if (isLoop)
		fade.SetEase(Engine::Ease::InOutSine).SetLoops(-1, Engine::LoopType::Yoyo).SetDelay(startDelay);
}

void SpriteFader::OnDisable()
{
	if (render)
		Engine::Tweens::Kill(render.Get(), true);
}

} // namespace Korvo
