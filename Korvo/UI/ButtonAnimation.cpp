#include "Korvo/UI/ButtonAnimation.h"

#include "Korvo/Core/KorvoTheme.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/tween/TweenShortcuts.h"

namespace Korvo
{

void ButtonAnimation::RegisterType()
{
	Engine::TypeRegistry::Instance()
	    .Register<ButtonAnimation>()
	    .Field("button", &ButtonAnimation::button)
	    .Field("target", &ButtonAnimation::target);
}

void ButtonAnimation::Awake()
{
	if (!button)
		button = GetComponent<Engine::Selectable>();
}

void ButtonAnimation::OnEnable()
{
	if (!target)
		target = GetTransform();
}

void ButtonAnimation::OnPointerDown(Engine::PointerEventData& /*event*/)
{
	if (button && !button->IsInteractable())
		return;
	Play(inTweener, outTweener, KorvoTheme::ButtonInScale(), KorvoTheme::ButtonInDuration(),
	     KorvoTheme::ButtonInCurve());
}

void ButtonAnimation::OnPointerUp(Engine::PointerEventData& /*event*/)
{
	Play(outTweener, inTweener, KorvoTheme::ButtonOutScale(), KorvoTheme::ButtonOutDuration(),
	     KorvoTheme::ButtonOutCurve());
}

void ButtonAnimation::Play(Engine::Tween& tween, Engine::Tween& other, Engine::Vector3 scale, float seconds,
                           const Engine::AnimationCurve& curve)
{
	if (!target)
		return;
	other.Kill();
	tween.Kill();
	tween = Engine::TweenShortcuts::Scale(target.Get(), scale, seconds).SetEase(curve).SetUnscaledTime();
}

void ButtonAnimation::OnDisable()
{
	inTweener.Kill(true);
	outTweener.Kill(true);
	inTweener = {};
	outTweener = {};
	if (target)
		target->SetLocalScale(Engine::Vector3::One());
}

} // namespace Korvo
