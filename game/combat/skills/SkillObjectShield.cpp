/*
 * Keeps a ring of pieces turning, hurts enemy units its pieces touch and removes hostile
 * projectiles that reach it. Awake gathers the shapes, Init sets the numbers for one use, Update
 * turns the ring and FixedUpdate asks the unit grid about each piece and hands touches to Strike.
 * Projectiles arrive the other way, through the static CatchProjectile, which walks the list that
 * OnEnable and OnDisable maintain. Both paths do nothing once the owner no longer resolves.
 */
#include "game/combat/skills/SkillObjectShield.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "game/combat/common/UtilRandom.h"
#include "game/combat/scene/UtilEffect.h"
#include "game/combat/skills/SkillObjectProj.h"
#include "game/combat/units/UnitActor.h"
#include "game/combat/units/UnitGrid.h"
#include "game/combat/units/UtilDamage.h"

namespace
{
constexpr const char* kProjectileDeathEffect = "Effect_ProjDeath";
constexpr float kKnockback = 1.5f;

// Radius of a circle around the shape's centre that encloses it. A box gives its half diagonal, so
// half extents of 3 and 4 reach 5, whatever way the box is turned.
float Reach(const Engine::ColliderShape2D& shape)
{
	return shape.kind == Engine::ColliderShape2D::Kind::Circle ? shape.radius : shape.halfExtents.Magnitude();
}
} // namespace

// One list shared by all shields, built on first use. An entry can become empty, so readers test
// each one before using it.
std::vector<Engine::Ref<SkillObjectShield>>& SkillObjectShield::Active()
{
	static std::vector<Engine::Ref<SkillObjectShield>> shields;
	return shields;
}

void SkillObjectShield::Awake()
{
	std::vector<TrailBias*> trails;
	GetGameObject()->GetComponentsInChildren(trails, true);
	for (TrailBias* trail : trails)
		m_trails.emplace_back(trail);
	m_collider = GetComponent<Engine::Collider2D>();
	for (const Engine::Ref<Engine::Transform>& child : children)
		if (child)
			if (Engine::Collider2D* collider = child->GetComponent<Engine::Collider2D>())
				m_pieces.push_back({collider, {}});
	// When no child brings a collider, the ring's own one becomes the single piece, so the later
	// loops need no special case.
	if (m_pieces.empty() && m_collider)
		m_pieces.push_back({m_collider, {}});
	// The colliders are shapes only; the shield looks for its contacts itself.
	for (Piece& piece : m_pieces)
		piece.collider->SetEnabled(false);
}

void SkillObjectShield::OnEnable()
{
	// Empty entries are dropped here, so the list does not grow with shields that went away.
	std::erase_if(Active(), [](const Engine::Ref<SkillObjectShield>& shield) { return !shield; });
	Active().emplace_back(this);
	ResetTrail();
}

void SkillObjectShield::OnDisable()
{
	std::erase(Active(), Engine::Ref<SkillObjectShield>(this));
	// Forgetting the contacts lets a reused ring strike a unit it was touching when its last use
	// ended.
	for (Piece& piece : m_pieces)
		piece.contacts.Clear([](UnitActor*) {});
}

void SkillObjectShield::Init(UnitActor* owner, float duration, float damageRate_, float rotateSpeed_,
                             bool canDestroyBullet_, bool canKnockback_)
{
	SkillObject::Init(owner, duration);
	canDestroyBullet = canDestroyBullet_;
	canKnockback = canKnockback_;
	rotateSpeed = rotateSpeed_;
	damageRate = damageRate_;
	// A pooled ring still has the angle of its last use. It is set back before the trails restart,
	// so they begin from the new pose.
	GetTransform()->SetRotation(Engine::Quaternion::Identity());
	ResetTrail();
	StartEndRoutine(duration);
}

void SkillObjectShield::ResetTrail()
{
	for (const Engine::Ref<TrailBias>& trail : m_trails)
		if (trail)
			trail->Init();
}

void SkillObjectShield::Update()
{
	Engine::Transform* transform = GetTransform();
	// Scaled by frame time: a rotateSpeed of 90 over a 0.02 second frame turns the ring by 1.8
	// degrees.
	const Engine::Quaternion turn = Engine::Quaternion::Euler(0.0f, 0.0f, Engine::Time::DeltaTime() * rotateSpeed);
	transform->SetLocalRotation(transform->GetLocalRotation() * turn);
	// The pieces' world rotation is reset after the ring has turned. Done before, each piece would
	// be left tilted by this frame's turn.
	for (const Engine::Ref<Engine::Transform>& child : children)
		if (child)
			child->SetRotation(Engine::Quaternion::Identity());
}

void SkillObjectShield::FixedUpdate()
{
	const UnitActor* owner = Owner.Get();
	if (!owner)
		return;
	const uint32_t enemies = UnitGrid::OtherTeams(owner->GetTeam());
	// Contacts are kept per piece, so a unit that touches two pieces can be struck by both.
	for (Piece& piece : m_pieces)
	{
		if (!piece.collider)
			continue;
		const Engine::ColliderShape2D shape = piece.collider->GetWorldShape();
		// Start and end are the same point, so the query covers where the piece is now and not the
		// path it took.
		UnitGrid::Query(shape.center, shape.center, Reach(shape), enemies, m_touching);
		piece.contacts.Update(
		    m_touching,
		    [this](UnitActor* unit)
		    {
			    Strike(unit);
			    // A strike can end in this shield being switched off, so the contacts are told
			    // after each one whether it is still active.
			    return IsActiveAndEnabled();
		    },
		    [](UnitActor*) {});
		// OnDisable has already cleared the contacts by now. Going on would fill them again for a
		// shield that is off.
		if (!IsActiveAndEnabled())
			return;
	}
}

void SkillObjectShield::Strike(UnitActor* unit)
{
	UnitActor* owner = Owner.Get();
	if (!owner)
		return;
	// With Damage 40 and a damageRate of 0.5 the share is 20. A critical hit is worked out from
	// this share, not from the full Damage.
	const int share = UtilDamage::ToInt(owner->stats.Damage() * damageRate);
	const bool critical = UtilRandom::Exam(owner->stats[StatsType::CriticalProb]);
	unit->TakeDamage(owner, critical ? UtilDamage::Critical(*owner, share) : share, critical, false, false);
	if (canKnockback)
		unit->TakeKnockbackAsync(owner, kKnockback);
}

// The first shield in list order that catches the projectile ends the search. After true the
// projectile is already back in its pool, so the caller must stop moving it.
bool SkillObjectShield::CatchProjectile(SkillObjectProj& projectile, Engine::Vector2 position)
{
	if (!projectile.IsDestroyable())
		return false;
	const std::vector<Engine::Ref<SkillObjectShield>>& shields = Active();
	for (size_t i = 0; i < shields.size(); ++i)
	{
		const SkillObjectShield* shield = shields[i].Get();
		if (!shield || !shield->Catches(projectile, position))
			continue;
		const Engine::Vector2 toShield = shield->GetTransform()->GetPosition().XY() - position;
		const float distance = toShield.Magnitude();
		// The effect sits on the projectile's edge facing the ring's centre: from (0, 0) with
		// radius 1 and a ring at (4, 0) it appears at (1, 0). If the centre lies within the
		// radius, the position itself is used, which also avoids dividing by a zero distance.
		const Engine::Vector2 met =
		    distance > projectile.Radius() ? position + toShield * (projectile.Radius() / distance) : position;
		UtilEffect::Spawn(kProjectileDeathEffect, Engine::Vector3(met.x, met.y, 0.0f));
		projectile.ReturnToPool();
		return true;
	}
	return false;
}

bool SkillObjectShield::Catches(const SkillObjectProj& projectile, Engine::Vector2 position) const
{
	const UnitActor* owner = Owner.Get();
	if (!canDestroyBullet || !owner || !IsActiveAndEnabled())
		return false;
	// A shot of a unit whose life ended is still known by the team it is aimed at.
	const UnitActor* shooter = projectile.Owner.Get();
	const bool hostile =
	    shooter ? shooter->GetTeam() != owner->GetTeam() : projectile.projParam.targetTeam == owner->GetTeam();
	if (!hostile)
		return false;
	return std::any_of(m_pieces.begin(), m_pieces.end(),
	                   [&](const Piece& piece)
	                   {
		                   if (!piece.collider)
			                   return false;
		                   const Engine::ColliderShape2D shape = piece.collider->GetWorldShape();
		                   const float reach = projectile.Radius();
		                   // Compares squared lengths, so no square root is needed. A projectile
		                   // whose edge just meets the piece counts as caught.
		                   return (shape.ClosestPoint(position) - position).SqrMagnitude() <= reach * reach;
	                   });
}

void SkillObjectShield::RegisterType()
{
	Engine::TypeRegistry::Instance()
	    .Register<SkillObjectShield, SkillObject>()
	    .Field("rotateSpeed", &SkillObjectShield::rotateSpeed)
	    .Field("damageRate", &SkillObjectShield::damageRate)
	    .Field("children", &SkillObjectShield::children)
	    .Field("canDestroyBullet", &SkillObjectShield::canDestroyBullet)
	    .Field("canKnockback", &SkillObjectShield::canKnockback);
}
