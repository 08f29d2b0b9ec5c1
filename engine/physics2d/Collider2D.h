#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/math/Bounds.h"
#include "engine/physics2d/ColliderShape2D.h"

class b2Body;
class b2Fixture;

namespace Engine
{

class Rigidbody2D;

/// A 2D shape on an object's XY plane that takes part in the physics world while it is active
/// and enabled. Its object's layer is its collision layer. A trigger reports contacts to the
/// components of both objects (OnTriggerEnter2D / OnTriggerExit2D) and pushes nothing; a solid
/// collider blocks simulated bodies and is what queries usually look for.
///
/// Without a Rigidbody2D on the object or a parent, the collider follows its transform: it is
/// placed at the transform's pose before each physics step. Colliders that ride on the same
/// rigidbody (or, without one, sit on the same object) never touch each other.
class Collider2D : public Component
{
public:
	~Collider2D() override;

	Vector2 GetOffset() const { return m_offset; }
	void SetOffset(Vector2 offset);
	bool IsTrigger() const { return m_isTrigger; }
	/// Changing it ends the collider's current contacts; those still overlapping begin again at
	/// the next physics step.
	void SetTrigger(bool isTrigger);

	/// The nearest enabled rigidbody on this object or a parent, or null.
	Rigidbody2D* GetAttachedRigidbody() const;
	/// The shape placed at the transform's current pose; worked out again only when that pose
	/// or the shape changed.
	ColliderShape2D GetWorldShape() const;
	/// World bounds of the shape at the transform's current pose; z is the transform's.
	Bounds GetBounds() const;
	/// The point of the shape nearest to `position`, or `position` itself when inside.
	Vector2 ClosestPoint(Vector2 position) const;

protected:
	Collider2D() = default;
	void OnEnable() override;
	void OnDisable() override;
	bool WantsUpdates() const override { return false; }
	/// The shape with its centre at `center`, turned by `angle` radians, sized by `scale`.
	virtual ColliderShape2D MakeShape(Vector2 center, float angle, Vector2 scale) const = 0;
	/// Subclasses call this when their size changes; the world takes it at once.
	void OnShapeChanged();

private:
	friend class PhysicsWorld2D;
	friend class TriggerContacts2D;

	/// A contact with another collider; `heard` once this side's object was told it began.
	struct Touch
	{
		Collider2D* other;
		bool heard;
	};
	Touch* FindTouch(const Collider2D* other);
	/// Forgets the contact with `other`; returns whether this side had heard it begin.
	bool EraseTouch(const Collider2D* other);
	/// What contacts are filtered by: colliders with the same key never touch.
	const void* AttachmentKey() const;

	Vector2 m_offset;
	bool m_isTrigger = false;

	// Presence in the physics world, kept by PhysicsWorld2D.
	b2Body* m_body = nullptr;
	b2Fixture* m_fixture = nullptr;
	Rigidbody2D* m_attachedBody = nullptr;
	ColliderShape2D m_appliedShape; // in the world for own bodies, in the rigidbody's frame otherwise
	int m_appliedLayer = 0;
	mutable ColliderShape2D m_worldShape;
	mutable uint32_t m_worldStamp = 0; // the transform's world stamp m_worldShape was made at
	mutable bool m_worldShapeKept = false;
	int m_slot = -1;
	bool m_pending = false;
	bool m_warnedInvalid = false;
	uint32_t m_serial = 0; // new each time the collider enters the world
	std::vector<Touch> m_touching;
};

} // namespace Engine
