#pragma once

#include <cstdint>
#include <vector>

#include "Korvo/Pool/Experimentals/Pool.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/render/ParticleEmitter.h"
#include "game/combat/skills/ProjParam.h"
#include "game/combat/units/UnitContacts.h"
#include "game/combat/units/UnitRef.h"

class UnitActor;

/// A projectile: flies straight along its up axis at its speed times its owner team's projectile
/// time factor, bounces off walls of `reflectionLayer`, and hurts the units of its target team it
/// touches (critical hits, the distance bonus, pierce, area hits, damage over time, knockback).
/// One that does not move is an area strike that hurts what it touches until its lifetime ends.
///
/// Its collider only gives its shape: it is kept out of the physics world, and the projectile
/// finds what it touches itself once per physics step (UnitGrid, swept from where it was to
/// where it is), which is far cheaper than a moving physics body per shot. Walls are found with a
/// ray cast ahead, a few steps' way at a time: walls stand still.
class SkillObjectProj : public Engine::Component
{
public:
	/// The layers it bounces off (set in the template by layer names).
	uint32_t reflectionLayer = 0;
	/// Its own copy; pierce and bounce count down in it.
	ProjParam projParam;
	/// The unit that shot it.
	UnitRef Owner;
	/// The owner's facing when it was shot.
	Engine::Vector3 Direction;
	/// Whether the next hit is critical; drawn again after each hit.
	bool IsCritical = false;
	/// Seconds until it returns to its pool.
	float Lifetime = 0.0f;

	void Init(UnitActor* owner, Engine::Transform* parent, Engine::Vector3 direction, const ProjParam& param,
	          Korvo::Experimentals::Pool* pool);

	bool IsDestroyable() const { return projParam.isDestroyable; }
	/// Below 0.01 units a second it does not move.
	bool IsFixed() const { return projParam.moveSpeed < 0.01f; }
	/// Whole world units from its start point.
	float Distance() const;
	/// The radius it hits with: its collider's, at its scale.
	float Radius() const { return m_radius; }
	/// Back to its pool now.
	void ReturnToPool();

	void TakeDamage(UnitActor* unit, int damage, bool isSiblicide);
	void TakeDamageDot(UnitActor* unit, float damageMultiplier);
	void UpdateCritical();
	void RestartParticle();
	/// Turns its up axis along `direction`.
	void LookAtDirection(Engine::Vector3 direction);

	static void RegisterType();

protected:
	void Awake() override;
	void FixedUpdate() override;
	void OnDisable() override;

private:
	/// Moves one physics step from `position` to `moved`, reflecting off a wall ahead; false when
	/// a wall with no bounce left ended it.
	bool Move(Engine::Vector3 position, Engine::Vector3& moved);
	/// The wall ahead within `distance`, if any.
	Engine::RaycastHit2D Raycast(Engine::Vector2 from, Engine::Vector2 direction, float distance) const;
	/// Knows the wall ahead at least `reach` far.
	void LookAhead(Engine::Vector2 position, float reach);
	void TouchUnits(Engine::Vector2 from, Engine::Vector2 to);
	/// A target unit began touching it; false once the projectile is used up.
	bool OnUnitEnter(UnitActor* unit);
	void OnUnitExit(UnitActor* unit);
	Engine::Routine ReturnAfterLifetime();

	Engine::Ref<Engine::Collider2D> m_collider;
	std::vector<Engine::Ref<Engine::ParticleEmitter>> m_particleSystems;
	Engine::Ref<Engine::Animator> m_animator;
	Engine::RoutineHandle m_coroutine;
	float m_autoRemoveTime = 0.1f;
	Engine::Ref<Korvo::Experimentals::Pool> m_pool;
	UnitContacts m_contacts;
	std::vector<UnitActor*> m_touchingNow;
	/// The unit direction it flies in (its up axis on the plane).
	Engine::Vector2 m_up{0.0f, 1.0f};
	float m_radius = 0.0f;
	/// The last look ahead: from where, the wall it found (if any) and how far the way is clear.
	bool m_looked = false;
	Engine::Vector2 m_lookedFrom;
	Engine::RaycastHit2D m_wallAhead;
	float m_clearAhead = 0.0f;
};
