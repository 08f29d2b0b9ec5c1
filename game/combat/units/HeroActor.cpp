/*
 * Runs the player's unit. Init points the camera and the input callback at it, and Release clears
 * both. Each input call turns the hero, counts the step, raises the walking condition and moves
 * the navigation agent, while Update aims the hand and weapon every frame. Hits and heals also go
 * to the run bridge for their texts, and invincibility shows as a blink that shares its opacity
 * rule with hiding.
 */
#include "game/combat/units/HeroActor.h"

#include <cmath>

#include "Korvo/Util/Util.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/combat/common/GameConfig.h"
#include "game/combat/common/IRunBridge.h"
#include "game/combat/scene/CameraManager.h"
#include "game/combat/scene/InputManager.h"
#include "game/combat/units/UtilUnit.h"

namespace
{
constexpr const char* kStartingAbility = "Ability_101";
constexpr float kRebirthInvincibleSeconds = 3.0f;
/// The depth part of a step, which the navigation on the XY plane does not use.
constexpr float kStepDepth = -0.01666f;
constexpr float kHiddenAlpha = 0.5f;
} // namespace

void HeroActor::SetCurrentHp(int hp)
{
	if (hp == currentHp)
		return;
	UnitActor::SetCurrentHp(hp);
	// A skill fired by this event may change the HP again. The inner change still reaches the
	// base, but raises no event of its own, or the two could call each other without end.
	if (m_hpChanging)
		return;
	m_hpChanging = true;
	UseActiveSkill(ActiveCondition::ConditionHpChange, this);
	m_hpChanging = false;
}

void HeroActor::SetAlphaBlend(float value)
{
	UnitActor::SetAlphaBlend(value);
	// The weapon has a renderer of its own and would stay visible through a blink if it were not
	// given the same opacity.
	if (weaponRenderer)
		weaponRenderer->color = weaponRenderer->color.WithAlpha(value);
}

void HeroActor::Init(std::string_view key, int level, Team team)
{
	UnitActor::Init(key, level, team);
	if (CameraManager* camera = CameraManager::Instance())
		camera->SetTarget(this);
	if (InputManager* input = InputManager::Instance())
	{
		const Engine::Ref<HeroActor> self(this);
		// The callback holds a Ref and tests it, so input arriving after the hero is gone does
		// nothing.
		input->InputAction = [self](bool steering, Engine::Vector2 direction)
		{
			if (self)
				self->UpdatePosition(steering, direction);
		};
	}
}

void HeroActor::Release()
{
	UnitActor::Release();
	if (CameraManager* camera = CameraManager::Instance())
		camera->SetTarget(nullptr);
	if (InputManager* input = InputManager::Instance())
		input->InputAction = nullptr;
	StopCoroutine(m_blinkRoutine);
}

void HeroActor::InitSkill()
{
	IRunBridge::Current().LevelUpAbility(kStartingAbility, this);
}

void HeroActor::TakeHeal(UnitActor* source, int heal)
{
	if (IsDead())
		return;
	// The text below shows the heal asked for, whatever the base makes of it; a heal of 0 shows
	// none.
	UnitActor::TakeHeal(source, heal);
	if (heal > 0)
		IRunBridge::Current().SpawnHealText(this, heal);
}

void HeroActor::Hit(UnitActor* source, int damage, bool isSiblicide, DamageBit damageBit)
{
	// Counts the damage as passed in, even where it exceeds the HP left.
	IRunBridge::Current().AddTakenDamage(damage);
	UnitActor::Hit(source, damage, isSiblicide, damageBit);
	const Engine::Vector3 from =
	    source ? Korvo::Util::Direction(source->GetPosition(), GetPosition()) : Engine::Vector3::Zero();
	IRunBridge::Current().SpawnDamageText(this, damage, from, damageBit);
}

// Left empty on purpose of the override: the base's own handling does not run for a hero.
void HeroActor::OnRemove(UnitActor* /*source*/)
{
}

void HeroActor::UpdatePosition(bool input, Engine::Vector2 direction)
{
	if (!UtilUnit::IsValid(this))
		return;
	// The keys come without the joystick's flag; a direction of their own steers as well.
	if (!input && direction.SqrMagnitude() < 1e-10f)
	{
		SetAnimatorSpeed(0.0f);
		return;
	}
	SetAnimatorSpeed(1.0f);
	SetDirection(Korvo::Util::Direction(Engine::Vector2::Zero(), direction));
	Engine::NavMeshAgent* agent = GetNavMeshAgent();
	// At speed 5 and a frame of 0.02 s the step is 0.1. Without an agent it is 0, so the hero
	// turns but adds no distance.
	const float step = Engine::Time::DeltaTime() * (agent ? agent->GetSpeed() : 0.0f);
	const float dx = Direction.x * step, dy = Direction.y * step;
	// Must come before the condition update, which reads this total. It counts the step asked for,
	// not the ground gained, so pushing against an obstacle counts as walking.
	distanceTraveled += std::sqrt(dx * dx + dy * dy);
	UpdateActiveSkillCondition(ActiveCondition::ConditionMove);
	UseActiveSkill(ActiveCondition::ConditionMove, this);
	if (agent)
		agent->Move({dx, dy, kStepDepth});
}

void HeroActor::SetTarget(UnitActor* target)
{
	const Engine::Vector3 hero = GetPosition();
	// Without a target the aim is a point ahead along Direction, so the weapon follows the way the
	// hero last turned.
	const Engine::Vector3 aim = target ? target->GetPosition() : hero + Engine::Vector3(Direction.x, Direction.y, 0.0f);
	// Measured from the aim towards the hero: a target straight to the left gives 0 degrees, one
	// straight to the right 180, and one straight above -90.
	const float angle = std::atan2(hero.y - aim.y, hero.x - aim.x) * Engine::Mathf::Rad2Deg;
	if (offsetHand)
	{
		const bool facingLeft = offsetFlip && Engine::Mathf::Approximately(offsetFlip->GetLocalScale().x, 1.0f);
		offsetHand->SetLocalScale(facingLeft ? Korvo::Util::flipLeft : Korvo::Util::flipRight);
		// The angle is the turn as drawn: under the mirrored view (facing right) the same drawn
		// turn is the opposite local one, or the weapon would point away from a diagonal target.
		offsetHand->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, facingLeft ? angle : -angle));
	}
	// Follows the side of the aim, while the hand's mirroring above follows the body's flip; the
	// two can differ when the hero walks away from its target.
	if (weaponRenderer)
		weaponRenderer->flipY = hero.x < aim.x;
}

void HeroActor::SetInvincible(bool enable)
{
	isInvincible = enable;
	// Stopped whichever way the switch goes, so enabling twice does not leave two blinks writing
	// the opacity. An inactive object starts no new one.
	StopCoroutine(m_blinkRoutine);
	m_blinkRoutine = {};
	if (!enable)
		SetAlphaBlend(IsHide ? kHiddenAlpha : 1.0f);
	else if (GetGameObject()->IsActiveInHierarchy())
		m_blinkRoutine = StartCoroutine(Blink());
}

Engine::Routine HeroActor::Blink()
{
	const float hide = GameConfig::DelayInvincibleHide();
	const float show = GameConfig::DelayInvincibleShow();
	// Has no end of its own: it runs until SetInvincible or Release stops it.
	while (true)
	{
		SetAlphaBlend(0.0f);
		co_await Engine::WaitSeconds(hide);
		// A hidden hero blinks back to half opacity, not to full.
		SetAlphaBlend(IsHide ? kHiddenAlpha : 1.0f);
		co_await Engine::WaitSeconds(show);
	}
}

void HeroActor::Update()
{
	UnitActor::Update();
	IActiveSkill* skill = GetBaseSkill();
	// The search runs every frame, and its target is used only if it succeeds; otherwise null
	// makes SetTarget aim along Direction.
	SetTarget(skill && skill->FindTarget() ? skill->GetTarget() : nullptr);
}

void HeroActor::LateUpdate()
{
	if (rangeSprite)
	{
		// Read every frame, so the range sprite follows a change of AttackRange at once.
		const float range = stats.AttackRange();
		rangeSprite->GetTransform()->SetLocalScale({range, range, range});
	}
}

void HeroActor::OnRebirth()
{
	if (buffStatus)
		buffStatus->AddBuff(this, kRebirthBuff, kRebirthInvincibleSeconds, 0.0f);
}
