#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/Collider2D.h"
#include "game/combat/scene/TrailBias.h"
#include "game/combat/skills/SkillObject.h"
#include "game/combat/units/UnitContacts.h"

class SkillObjectProj;

/// A ring of shield pieces turning around its owner: a piece that touches an enemy hurts it (a
/// share of the owner's Damage) and may knock it back, and with canDestroyBullet the ring destroys
/// the enemies' destroyable projectiles it meets. Each piece's collider gives its shape (the
/// ring's own collider when the pieces have none); the shield finds what its pieces touch itself
/// at each physics step, and projectiles ask the active shields whether one catches them.
class SkillObjectShield : public SkillObject
{
public:
	/// Degrees per second.
	float rotateSpeed = 1.0f;
	/// Share of the owner's Damage dealt per touch.
	float damageRate = 0.0f;
	/// The shield pieces; they stay upright while the ring turns.
	std::vector<Engine::Ref<Engine::Transform>> children;
	bool canDestroyBullet = false;
	bool canKnockback = false;

	/// The ring with its own numbers, returned to its pool after `duration` seconds.
	void Init(UnitActor* owner, float duration, float damageRate, float rotateSpeed, bool canDestroyBullet,
	          bool canKnockback);
	using SkillObject::Init;
	/// Every trail starts anew from where it is now (no streak from where the ring was before).
	void ResetTrail();

	/// Whether an active shield hostile to the projectile catches it at `position`; the caught
	/// projectile is destroyed (back to its own pool, with "Effect_ProjDeath" where it met the ring).
	static bool CatchProjectile(SkillObjectProj& projectile, Engine::Vector2 position);

	static void RegisterType();

protected:
	void Awake() override;
	void OnEnable() override;
	void OnDisable() override;
	void Update() override;
	void FixedUpdate() override;

private:
	struct Piece
	{
		Engine::Ref<Engine::Collider2D> collider;
		UnitContacts contacts;
	};
	bool Catches(const SkillObjectProj& projectile, Engine::Vector2 position) const;
	void Strike(UnitActor* unit);

	static std::vector<Engine::Ref<SkillObjectShield>>& Active();

	std::vector<Engine::Ref<TrailBias>> m_trails;
	Engine::Ref<Engine::Collider2D> m_collider;
	std::vector<Piece> m_pieces;
	std::vector<UnitActor*> m_touching;
};
