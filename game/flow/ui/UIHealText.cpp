/*
 * Plays a heal number in two layers: Follow keeps the component's own transform at the healed
 * unit, while tweens raise and fade the child text. Awake stores the text's resting height before
 * Play moves it, and the end of the rise despawns the object. OnDisable kills both tweens and
 * drops the target, so a reused object carries neither over.
 */
#include "game/flow/ui/UIHealText.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/ui/UtilUIEffect.h"

namespace
{
Engine::RectTransform* RectOf(const Engine::Ref<Engine::Text>& text)
{
	Engine::Transform* transform = text ? text->GetTransform() : nullptr;
	return transform && transform->IsRectTransform() ? static_cast<Engine::RectTransform*>(transform) : nullptr;
}
} // namespace

void UIHealText::Awake()
{
	if (Engine::RectTransform* rect = RectOf(healAmount))
		m_restY = rect->GetAnchoredPosition().y;
}

void UIHealText::Play(Engine::Transform* target, float amount)
{
	m_target = target;
	// Places the number at once; otherwise it would stay at its old position until the next
	// Update.
	Follow();
	Engine::RectTransform* rect = RectOf(healAmount);
	if (!rect)
		return;
	// 12.9 shows as 12.
	healAmount->SetText(std::to_string(static_cast<long long>(std::floor(amount))));
	healAmount->color.a = 1.0f;
	m_fade.Kill();
	m_fade = Engine::TweenShortcuts::Fade(healAmount.Get(), 0.0f, duration).SetDelay(delay);
	m_rise.Kill();
	rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, 0.0f});
	// The end height comes from the stored m_restY, not the current y, so replays do not climb: a
	// rest of 10 and an `up` of 50 end at 60 each time.
	m_rise = Engine::TweenShortcuts::AnchorPosY(rect, m_restY + up, duration)
	             .OnComplete([this] { UtilUIEffect::Despawn(this); });
}

void UIHealText::Update()
{
	Follow();
}

void UIHealText::Follow()
{
	Engine::Transform* target = Target();
	if (!target)
		return;
	if (!target->GetGameObject()->IsActiveInHierarchy())
	{
		// Its unit went back to its pool: a parked object is no place to follow.
		m_target = nullptr;
		return;
	}
	GetTransform()->SetPosition(target->GetPosition() + Engine::Vector3::Up() * offset);
}

void UIHealText::OnDisable()
{
	m_rise.Kill();
	m_fade.Kill();
	m_target = nullptr;
}

void UIHealText::RegisterType()
{
	Engine::TypeRegistry::Instance()
	    .Register<UIHealText>()
	    .Field("healAmount", &UIHealText::healAmount)
	    .Field("up", &UIHealText::up)
	    .Field("delay", &UIHealText::delay)
	    .Field("duration", &UIHealText::duration)
	    .Field("offset", &UIHealText::offset);
}
