/*
 * Takes the floating combat texts from the UI pool, places them and starts their animation. Each
 * spawn method chooses a text kind and lets Take do the fetching and placing; the text's own Play
 * then drives it, with Scatter, Jump and Despawn as the shared steps. The pool is looked up again
 * on every call, so no pointer to it is held between calls. A text that cannot be had comes back
 * as null.
 */
#include "game/flow/ui/UtilUIEffect.h"

#include <exception>
#include <string>

#include "Korvo/Util/TransformExtensions.h"
#include "engine/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/common/UtilRandom.h"
#include "game/combat/scene/GameHierachy.h"
#include "game/combat/scene/PoolManager.h"
#include "game/combat/scene/UtilEffect.h"
#include "game/combat/units/UnitActor.h"
#include "game/flow/ui/UICriticalText.h"
#include "game/flow/ui/UIDamageText.h"
#include "game/flow/ui/UIExecutionText.h"
#include "game/flow/ui/UIHealText.h"
#include "game/flow/ui/UIInvincibleText.h"

namespace
{
// The cast is valid only because IsRectTransform is asked first. A null text, or one on a plain
// transform, gives null, which Scatter and Jump take as nothing to move.
Engine::RectTransform* RectOf(Engine::Component* text)
{
	Engine::Transform* transform = text ? text->GetTransform() : nullptr;
	return transform && transform->IsRectTransform() ? static_cast<Engine::RectTransform*>(transform) : nullptr;
}
} // namespace

template <typename T> T* UtilUIEffect::Take(std::string_view name, Engine::Transform* parent, Engine::Vector3 position)
{
	PoolManager::Pool* pool = PoolManager::UI();
	if (!pool)
		return nullptr;
	// A standard exception from the spawn or the placing ends here as a log line and null, so a
	// failed text does not break off the blow that asked for it.
	try
	{
		T* text = pool->Spawn<T>(name, GameHierachy::UIWorld());
		if (!text)
		{
			Engine::Log::Error("floating text '" + std::string(name) + "' has no text component of its kind");
			return nullptr;
		}
		Korvo::TransformExtensions::Identity(text->GetTransform(), parent, position);
		return text;
	}
	catch (const std::exception& error)
	{
		Engine::Log::Error("floating text '" + std::string(name) + "': " + error.what());
		return nullptr;
	}
}

Engine::Component* UtilUIEffect::SpawnDamage(Engine::Transform* parent, const UnitActor* unit,
                                             Engine::Vector3 worldPosition, int damage, Engine::Vector3 direction,
                                             DamageBit bits)
{
	// Execution is tested before CriticalDamage, so a blow with both bits shows only the mark,
	// which gets neither the damage nor the direction.
	if (HasDamageBit(bits, DamageBit::Execution))
	{
		auto* mark = Take<UIExecutionText>("UIExecutionText", parent, worldPosition);
		if (mark)
			mark->Play();
		return mark;
	}
	if (HasDamageBit(bits, DamageBit::CriticalDamage))
	{
		auto* critical = Take<UICriticalText>("UICriticalText", parent, worldPosition);
		if (critical)
			critical->Play(damage, direction);
		return critical;
	}
	auto* number = Take<UIDamageText>("UIDamageText", parent, worldPosition);
	if (number)
	{
		number->Play(damage, direction);
		if (unit)
			number->Tint(unit->GetTeam());
	}
	return number;
}

Engine::Component* UtilUIEffect::SpawnInvincible(Engine::Transform* parent, Engine::Vector3 worldPosition)
{
	auto* mark = Take<UIInvincibleText>("UIInvincibleText", parent, worldPosition);
	if (mark)
		mark->Play();
	return mark;
}

Engine::Component* UtilUIEffect::SpawnHeal(Engine::Transform* parent, Engine::Transform* target, int heal)
{
	if (!target)
		return nullptr;
	// Comes before the text is taken, so the heal effect is spawned even when the pool has no
	// number to give.
	UtilEffect::Spawn("Effect_Heal", target, target->GetPosition());
	auto* number = Take<UIHealText>("UIHealText", parent, Engine::Vector3::Zero());
	if (!number)
		return nullptr;
	// The zero position given to Take is provisional; this second placing replaces it before Play
	// gets the target.
	Korvo::TransformExtensions::IdentityLocal(number->GetTransform(), parent);
	number->Play(target, static_cast<float>(heal));
	return number;
}

Engine::Vector3 UtilUIEffect::Side(Engine::Vector3 direction)
{
	return direction.x > 0.0f ? Engine::Vector3::Right() : -Engine::Vector3::Right();
}

void UtilUIEffect::Scatter(Engine::Component* text)
{
	if (Engine::RectTransform* rect = RectOf(text))
		rect->SetAnchoredPosition(rect->GetAnchoredPosition() + UtilRandom::onUnitCircle() * kScatterRadius);
}

Engine::Tween UtilUIEffect::Jump(Engine::Component* text, Engine::Vector2 by, float power)
{
	Engine::RectTransform* rect = RectOf(text);
	if (!rect)
		return {};
	// The end point is reckoned from the anchored position at the time of the call, so a Scatter
	// has to come before it: from (10, 0), a `by` of (30, 0) ends at (40, 0). The callback holds a
	// bare pointer to the text.
	return Engine::TweenShortcuts::JumpAnchorPos(rect, rect->GetAnchoredPosition() + by, power, 1, kJumpSeconds)
	    .OnComplete([text] { Despawn(text); });
}

void UtilUIEffect::Despawn(Engine::Component* text)
{
	if (PoolManager::Pool* pool = PoolManager::UI())
		pool->Despawn(text);
}
