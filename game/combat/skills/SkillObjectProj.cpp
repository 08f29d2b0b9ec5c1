/*
 * Flies a pooled shot, bounces it off walls and damages the units it touches. Init readies it for
 * each launch; FixedUpdate then keeps a strict order: end with a dead owner if so set, move, let a
 * shield catch the shot, and last touch the units along the stretch just covered. Once one of
 * these stops the shot, the later ones are skipped. projParam is the shot's own copy, and its
 * bounce and pierce counts are used up in flight. OnDisable ends the lifetime wait and the
 * remaining contacts.
 */
#include "game/combat/skills/SkillObjectProj.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics2d/Physics2D.h"
#include "game/combat/common/IRunBridge.h"
#include "game/combat/common/UtilRandom.h"
#include "game/combat/scene/UtilEffect.h"
#include "game/combat/skills/SkillObjectShield.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UnitGrid.h"
#include "game/combat/units/UtilDamage.h"
#include "game/combat/units/UtilUnit.h"

namespace
{
constexpr const char* kReflectEffect = "Effect_Reflect";
// The lifetime in seconds when there is neither a particle effect nor a clip to take it from.
constexpr float kNoAutoRemoveLength = 0.1f;
constexpr float kDirectionEpsilon = 1e-5f;
constexpr float kKnockbackThreshold = 0.01f;
/// How far ahead a flying shot looks for walls at a time.
constexpr float kLookAhead = 3.0f;
/// A damage-over-time buff lasts for as long as the contact does.
constexpr float kEndlessBuff = std::numeric_limits<float>::max();

float ShapeRadius(const Engine::ColliderShape2D& shape)
{
	// A shape other than a circle counts by half its height: 0.2 wide and 1 high gives 0.5.
	return shape.kind == Engine::ColliderShape2D::Kind::Circle ? shape.radius : shape.BoundsHalfSize().y;
}
} // namespace

void SkillObjectProj::Awake()
{
	m_collider = GetComponent<Engine::Collider2D>();
	// The collider is the shape only; the projectile looks for its contacts itself.
	if (m_collider)
		m_collider->SetEnabled(false);
	std::vector<Engine::ParticleEmitter*> emitters;
	GetGameObject()->GetComponentsInChildren(emitters, true);
	for (Engine::ParticleEmitter* emitter : emitters)
		m_particleSystems.emplace_back(emitter);
	m_animator = GetComponentInChildren<Engine::Animator>();
	float length = 0.0f;
	// The longest effect decides the fallback lifetime, so none is cut short: emitters of 0.5
	// seconds and a clip of 0.8 give 0.8.
	for (Engine::ParticleEmitter* emitter : emitters)
		length = std::max(length, emitter->duration);
	if (const Engine::Animator* animator = m_animator.Get())
		for (const auto& clip : animator->GetCurrentAnimatorClipInfo(0))
			if (clip)
				length = std::max(length, clip->length);
	m_autoRemoveTime = length > 0.0f ? length : kNoAutoRemoveLength;
}

void SkillObjectProj::Init(UnitActor* owner, Engine::Transform* parent, Engine::Vector3 direction,
                           const ProjParam& param, Korvo::Experimentals::Pool* pool)
{
	m_pool = pool;
	Owner = owner;
	Lifetime = param.lifeTime > 0.0f ? param.lifeTime : m_autoRemoveTime;
	// This keeps the owner's facing at launch. The flight follows m_up, which is set from the
	// direction argument further down.
	Direction = owner ? Engine::Vector3(owner->Direction.x, owner->Direction.y, 0.0f) : Engine::Vector3::Zero();
	projParam = param;
	Engine::Transform* transform = GetTransform();
	transform->SetParent(parent);
	transform->SetPosition(param.start);
	transform->SetLocalScale(Engine::Vector3::One() * param.scale);
	// Read only after the scale is applied, because the world shape depends on it.
	m_radius = m_collider ? ShapeRadius(m_collider->GetWorldShape()) : 0.0f;
	RestartParticle();
	UpdateCritical();
	// A wait left from an earlier set-up would otherwise return the new shot too soon.
	StopCoroutine(m_coroutine);
	m_coroutine = StartCoroutine(ReturnAfterLifetime());
	// The squared length is compared, so the limit is a length of 1e-5. With a shorter direction
	// the shot keeps its rotation and flies along its own up axis.
	if (direction.SqrMagnitude() >= 1e-10f)
		LookAtDirection(direction);
	else
		m_up = transform->Up().XY().Normalized();
	// A pooled shot still holds the wall look of its last flight, so the first step must look
	// again.
	m_looked = false;
}

Engine::Routine SkillObjectProj::ReturnAfterLifetime()
{
	// A lifetime beyond any clock (a shot that lasts until something else ends it) never runs out.
	if (!std::isfinite(Lifetime))
		co_return;
	co_await Engine::WaitSeconds(Lifetime);
	// Cleared before the return, because disabling the object runs OnDisable, which would
	// otherwise stop this routine while it is still running.
	m_coroutine = {};
	ReturnToPool();
}

float SkillObjectProj::Distance() const
{
	// Measured straight from the start and cut to whole units: 3.9 counts as 3. After a bounce it
	// may shrink again.
	return std::floor(Engine::Vector3::Distance(GetTransform()->GetPosition(), projParam.start));
}

void SkillObjectProj::ReturnToPool()
{
	if (Korvo::Experimentals::Pool* pool = m_pool.Get())
		pool->Despawn(this);
	else
		GetGameObject()->SetActive(false);
}

void SkillObjectProj::UpdateCritical()
{
	const UnitActor* owner = Owner.Get();
	IsCritical = owner && UtilRandom::Exam(owner->stats[StatsType::CriticalProb]);
}

void SkillObjectProj::RestartParticle()
{
	for (const auto& emitter : m_particleSystems)
		if (emitter)
		{
			emitter->Stop(true, true);
			emitter->Play(true);
		}
}

void SkillObjectProj::LookAtDirection(Engine::Vector3 direction)
{
	// Unrotated, the shot points up, hence the 90 degrees taken off: direction (0, 1) gives 0, and
	// (1, 0) gives -90.
	const float angle = std::atan2(direction.y, direction.x) * Engine::Mathf::Rad2Deg - 90.0f;
	GetTransform()->SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, angle));
	m_up = direction.XY().Normalized();
	// The clear way was measured along the old direction and says nothing about the new one.
	m_looked = false;
}

void SkillObjectProj::FixedUpdate()
{
	if (projParam.isClearOnDead && !UtilUnit::IsAlive(Owner.Get()))
	{
		ReturnToPool();
		return;
	}
	const Engine::Vector3 from = GetTransform()->GetPosition();
	Engine::Vector3 to = from;
	// A fixed shot skips the move, so both ends of the sweep below are the same point.
	if (!IsFixed() && !Move(from, to))
		return;
	// The shield comes before the units, so a caught shot hurts nobody it reached in the same
	// step.
	if (SkillObjectShield::CatchProjectile(*this, to.XY()))
		return;
	TouchUnits(from.XY(), to.XY());
}

bool SkillObjectProj::Move(Engine::Vector3 position, Engine::Vector3& moved)
{
	const UnitActor* owner = Owner.Get();
	const float timeScale = IRunBridge::Current().GetProjTimeScale(owner ? owner->GetTeam() : Team::Player1);
	const float step = timeScale * Engine::Time::FixedDeltaTime() * projParam.moveSpeed;
	// The front edge counts, not the centre: at speed 10, a 0.02 second step and radius 0.3, the
	// step is 0.2 and the reach 0.5.
	const float reach = std::fabs(step) + m_radius;
	LookAhead(position.XY(), reach);
	if (m_wallAhead && m_clearAhead <= reach)
	{
		UtilEffect::Spawn(kReflectEffect, Engine::Vector3(m_wallAhead.point.x, m_wallAhead.point.y, 0.0f));
		if (projParam.bounce <= 0)
		{
			ReturnToPool();
			return false;
		}
		--projParam.bounce;
		const Engine::Vector2 normal = m_wallAhead.normal;
		const Engine::Vector2 velocity = m_up * step;
		// Mirrors the velocity at the wall: (3, -4) against normal (0, 1) has a dot product of -4
		// and becomes (3, 4), which is then scaled to the direction (0.6, 0.8).
		const Engine::Vector2 reflected = velocity - normal * (2.0f * Engine::Vector2::Dot(velocity, normal));
		const float length = reflected.Magnitude();
		LookAtDirection(length > kDirectionEpsilon ? Engine::Vector3(reflected.x / length, reflected.y / length, 0.0f)
		                                           : Engine::Vector3::Zero());
	}
	// After a bounce the full step is taken from where the shot was, not from the point on the
	// wall.
	moved = position + Engine::Vector3(m_up.x, m_up.y, 0.0f) * step;
	GetTransform()->SetPosition(moved);
	m_clearAhead -= std::fabs(step);
	m_lookedFrom = moved.XY();
	return true;
}

void SkillObjectProj::LookAhead(Engine::Vector2 position, float reach)
{
	// Walls stand still, so one longer look serves the next steps: a new one only when the way
	// looked at runs short, the flight turned, or something else moved the shot (its parent).
	if (m_looked && m_lookedFrom == position && m_clearAhead > reach)
		return;
	// Twice the reach keeps the look longer than one step even for a fast shot. With a step of
	// 0.2, a reach of 0.5 and no wall, one look of 3 units serves 13 steps.
	const float distance = std::max(kLookAhead, 2.0f * reach);
	m_wallAhead = Raycast(position, m_up, distance);
	// Without a hit this is just the length looked at, which is why Move also asks for a wall
	// before it bounces.
	m_clearAhead = m_wallAhead ? m_wallAhead.distance : distance;
	m_looked = true;
}

Engine::RaycastHit2D SkillObjectProj::Raycast(Engine::Vector2 from, Engine::Vector2 direction, float distance) const
{
	// Without layers to bounce off there are no walls for this shot. The negated test also turns
	// away a distance that is not a number.
	if (reflectionLayer == 0 || !(distance > 0.0f))
		return {};
	return Engine::Physics2D::Raycast(from, direction, distance, reflectionLayer);
}

void SkillObjectProj::TouchUnits(Engine::Vector2 from, Engine::Vector2 to)
{
	// The whole stretch is swept, so a fast shot cannot jump over a unit between two steps.
	UnitGrid::Query(from, to, m_radius, UnitGrid::TeamBit(projParam.targetTeam), m_touchingNow);
	m_contacts.Update(
	    m_touchingNow, [this](UnitActor* unit) { return OnUnitEnter(unit); },
	    [this](UnitActor* unit) { OnUnitExit(unit); });
}

bool SkillObjectProj::OnUnitEnter(UnitActor* unit)
{
	// An earlier unit of the same pass may have used up the shot, which must then hurt nobody
	// else.
	if (!IsActiveAndEnabled())
		return false;
	if (projParam.isDotDamage)
	{
		TakeDamageDot(unit, projParam.damageRate);
		return true;
	}
	int damage = projParam.damage;
	if (const UnitActor* owner = Owner.Get())
	{
		if (IsCritical)
			damage = UtilDamage::Critical(*owner, damage);
		damage = UtilDamage::FarBonus(*owner, damage, Distance());
	}
	TakeDamage(unit, damage, projParam.isSiblicide);
	return IsActiveAndEnabled();
}

void SkillObjectProj::OnUnitExit(UnitActor* unit)
{
	// The buff was given without an end, so leaving the contact has to take it off.
	if (projParam.isDotDamage && unit->buffStatus)
		unit->buffStatus->RemoveBuff(projParam.buff);
}

void SkillObjectProj::TakeDamage(UnitActor* unit, int damage, bool isSiblicide)
{
	UnitActor* owner = Owner.Get();
	unit->TakeDamage(owner, damage, IsCritical, false, isSiblicide);
	// Rolled again after the blow, so the next unit a piercing shot hits gets its own chance of a
	// critical.
	UpdateCritical();
	if (owner)
		owner->UseActiveSkill(ActiveCondition::ConditionProbHit, unit);
	if (!projParam.isAoe)
	{
		// Pierce counts the units passed through before the last one: with 2 the shot hits three,
		// going from 2 to 1 to 0 and then back to the pool. An area shot neither uses it up nor
		// ends on a hit.
		if (projParam.pierce <= 0)
			ReturnToPool();
		else
			--projParam.pierce;
	}
	// This also runs for the blow that ended the shot, since the return to the pool does not leave
	// the method.
	if (projParam.knockback > kKnockbackThreshold && owner)
		unit->TakeKnockbackAsync(owner, projParam.knockback);
}

void SkillObjectProj::TakeDamageDot(UnitActor* unit, float damageMultiplier)
{
	if (unit->buffStatus)
		unit->buffStatus->AddBuff(Owner.Get(), projParam.buff, kEndlessBuff, damageMultiplier);
}

void SkillObjectProj::OnDisable()
{
	StopCoroutine(m_coroutine);
	m_coroutine = {};
	// Whatever it still touches stops being touched: no damage over time outlives the area.
	m_contacts.Clear([this](UnitActor* unit) { OnUnitExit(unit); });
}

void SkillObjectProj::RegisterType()
{
	Engine::TypeRegistry::Instance().Register<SkillObjectProj>().Field<std::vector<std::string>>(
	    "reflectionLayer",
	    [](SkillObjectProj& projectile, const std::vector<std::string>& layers)
	    {
		    // Starting from an empty mask means that setting the field again replaces the layers
		    // instead of adding to them.
		    projectile.reflectionLayer = 0;
		    for (const std::string& name : layers)
		    {
			    const int layer = Engine::LayerMask::NameToLayer(name);
			    if (layer < 0)
				    Engine::Log::Error("SkillObjectProj: no layer '" + name + "' to bounce off");
			    projectile.reflectionLayer |= Engine::LayerMask::Bit(layer);
		    }
	    });
}
