#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/physics2d/ColliderLayers2D.h"
#include "engine/physics2d/ColliderShape2D.h"
#include "engine/physics2d/ContactFilter2D.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/physics2d/TriggerContacts2D.h"

class b2World;

namespace Engine
{

class Collider2D;
class Rigidbody2D;

/// The Box2D world behind the 2D physics: it keeps every active collider and rigidbody, steps
/// once per physics step and then delivers trigger contacts. Engine code reaches it through
/// Physics2D and the collider and rigidbody components; it is created on first use.
///
/// How components map onto Box2D 2.4 (where two kinematic bodies never touch):
/// - a trigger gets a body of its own, dynamic without gravity, placed at its transform's pose
///   before each step, so it touches every other collider, moving or not;
/// - a solid collider rides on its rigidbody's body, or without one gets a kinematic body of
///   its own that follows its transform the same way and blocks simulated bodies.
/// Box2D never reports a contact between two of those own kinematic bodies; only triggers
/// report contacts, so nothing is lost.
class PhysicsWorld2D final : public EngineSystem
{
public:
	static PhysicsWorld2D& Instance();
	~PhysicsWorld2D() override;

	/// One step: bodies follow moved transforms, Box2D steps, rigidbodies move their
	/// transforms, and the trigger contacts that began or ended are delivered.
	void FixedStep() override;

	// Components join and leave the world through these.
	void Add(Collider2D& collider);
	void Remove(Collider2D& collider);
	/// Takes the collider out and back in, for a change of kind or of rigidbody.
	void Rebuild(Collider2D& collider);
	/// Takes a new size or offset now; contacts follow at the next step.
	void Refresh(Collider2D& collider);
	void Add(Rigidbody2D& body);
	void Remove(Rigidbody2D& body);

	Vector2 GetGravity() const { return m_gravity; }
	void SetGravity(Vector2 gravity);
	bool GetQueriesHitTriggers() const { return m_queriesHitTriggers; }
	void SetQueriesHitTriggers(bool hit) { m_queriesHitTriggers = hit; }
	uint32_t GetCollisionMask(int layer) const;
	/// Whether the two layers collide; symmetric.
	void SetLayersCollide(int a, int b, bool collide);
	void SetCollisionMask(int layer, uint32_t mask);
	bool LayersCollide(int a, int b) const;

	RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask);
	int OverlapCircle(Vector2 center, float radius, const ContactFilter2D& filter, std::vector<Collider2D*>& results);
	/// Places every body at its transform's pose now, as a step would.
	void SyncTransforms();

	size_t ColliderCount() const { return m_colliders.size() + m_pendingColliders.size(); }

private:
	class Listener;
	class Filter;

	PhysicsWorld2D();
	void Flush();
	void CreateBody(Rigidbody2D& body);
	void CreateFixture(Collider2D& collider);
	void DestroyFixture(Collider2D& collider);
	void ReattachColliders(Rigidbody2D& body);
	template <typename T> static void ForgetPending(std::vector<T*>& pending, T& item);
	void SyncBody(Rigidbody2D& body);
	void SyncCollider(Collider2D& collider);
	void MoveBodiesToTargets();
	void WriteBackBodies();
	void Reset() override;

	std::unique_ptr<b2World> m_world;
	std::unique_ptr<Listener> m_listener;
	std::unique_ptr<Filter> m_filter;
	std::vector<Collider2D*> m_colliders;
	std::vector<Collider2D*> m_pendingColliders;
	std::vector<Rigidbody2D*> m_bodies;
	std::vector<Rigidbody2D*> m_pendingBodies;
	TriggerContacts2D m_contacts;
	ColliderLayers2D m_layers;
	std::array<uint32_t, 32> m_collisionMasks{};
	Vector2 m_gravity;
	uint32_t m_nextSerial = 1;
	bool m_queriesHitTriggers = true;
	bool m_refilterAll = false;
	bool m_inStep = false;
	bool m_flushing = false;
};

} // namespace Engine
