/*
 * Plays one toast from show to return. OnShow writes the text and layout from the parameters and
 * starts CorShow, which starts the rise and the delayed fade, waits out the toast's life and hands
 * the object back to the pool through OnLeave. Since the object is reused, a new show resets the
 * alpha and stops the earlier countdown and fade.
 */
#include "Korvo/Template/Demo/ExampleUIToastText.h"

#include "Korvo/Template/Demo/ExamplePoolManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Korvo::Demo
{

void ExampleUIToastText::OnShow(const SampleToastParam& param)
{
	if (Engine::Text* label = TextDescription.Get())
	{
		label->SetText(param.text);
		label->fontSize = static_cast<float>(param.fontSize);
	}
	if (Engine::RectTransform* rect = rectTransform.Get())
	{
		rect->SetAnchors(param.anchorMin, param.anchorMax);
		rect->SetPivot(param.pivot);
		rect->SetLocalPosition(param.position);
		rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, kWidth);
		rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, kHeight);
	}
	if (Engine::CanvasGroup* group = CanvasGroup.Get())
		group->SetAlpha(1.0f);
	// A countdown left from an earlier show would otherwise return the toast in the middle of this
	// one.
	StopCoroutine(m_show);
	m_show = StartCoroutine(CorShow());
}

Engine::Routine ExampleUIToastText::CorShow()
{
	Rise();
	m_fade.Kill();
	if (Engine::CanvasGroup* group = CanvasGroup.Get())
		m_fade = Engine::TweenShortcuts::Fade(group, 0.0f, kFadeSeconds).SetDelay(kFadeDelay).SetUnscaledTime().Play();
	co_await Engine::WaitSeconds(kLifeSeconds);
	OnLeave();
}

void ExampleUIToastText::Rise()
{
	Engine::Transform* transform = GetTransform();
	const Engine::Vector3 from = transform->GetPosition();
	const Engine::Vector3 to = from + Engine::Vector3{0.0f, 1.0f, 0.0f};
	// Auto-kill is off, so a finished rise stays active and can be restarted. It needs new end
	// points because OnShow has just moved the toast.
	if (moveTweener.IsActive())
	{
		moveTweener.ChangeValues(from, to).Restart();
		return;
	}
	moveTweener = Engine::TweenShortcuts::Move(transform, to, kRiseSeconds)
	                  .SetEase(Engine::Ease::OutCubic)
	                  .SetUnscaledTime()
	                  .SetAutoKill(false)
	                  .Play();
}

void ExampleUIToastText::OnLeave()
{
	// A fade still running on real time would otherwise reach into this toast's next show.
	m_fade.Kill();
	if (Pool* pool = ExamplePoolManager::UIPool())
		pool->Despawn(GetGameObject());
}

void ExampleUIToastText::OnDestroy()
{
	m_fade.Kill();
	moveTweener.Kill();
}

} // namespace Korvo::Demo
