/*
 * Ties a collider's component life to the physics world and keeps its world shape at hand.
 * Enabling adds it to the world and disabling removes it, while edits to the shape go through
 * OnShapeChanged, which drops the kept shape before the world refreshes. Bounds and closest points
 * are both worked out from that same kept shape. The contact list is searched and trimmed here by
 * the other collider's address.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace Engine
{

Collider2D::~Collider2D()
{
	// Teardown disables a collider before it goes; this only covers one that never was.
	if (m_slot >= 0 || m_pending)
		PhysicsWorld2D::Instance().Remove(*this);
}

void Collider2D::SetOffset(Vector2 offset)
{
	if (m_offset == offset)
		return;
	m_offset = offset;
	OnShapeChanged();
}

void Collider2D::SetTrigger(bool isTrigger)
{
	if (m_isTrigger == isTrigger)
		return;
	m_isTrigger = isTrigger;
	if (m_slot >= 0)
		PhysicsWorld2D::Instance().Rebuild(*this);
}

Rigidbody2D* Collider2D::GetAttachedRigidbody() const
{
	// The walk starts at the collider's own object, so its body wins over a parent's; a disabled
	// body is passed over and the search goes on upward.
	for (const Transform* at = GetTransform(); at; at = at->GetParent())
		if (auto* body = at->GetGameObject()->GetComponent<Rigidbody2D>(); body && body->IsActiveAndEnabled())
			return body;
	return nullptr;
}

ColliderShape2D Collider2D::GetWorldShape() const
{
	// Asked for by the physics step and by every contact test; most colliders have not moved.
	const Transform* transform = GetTransform();
	const uint32_t stamp = transform->WorldStamp();
	if (m_worldShapeKept && stamp == m_worldStamp)
		return m_worldShape;
	const Vector3 scale = transform->GetLossyScale();
	const Vector3 right = transform->GetRotation() * Vector3::Right();
	const Vector2 center = transform->TransformPoint(Vector3(m_offset)).XY();
	// The angle is read off the turned right axis: a quarter turn gives (0, 1), and atan2(1, 0) is
	// pi/2.
	m_worldShape = MakeShape(center, std::atan2(right.y, right.x), {scale.x, scale.y});
	m_worldStamp = stamp;
	m_worldShapeKept = true;
	return m_worldShape;
}

Bounds Collider2D::GetBounds() const
{
	const ColliderShape2D shape = GetWorldShape();
	const Vector2 half = shape.BoundsHalfSize();
	return {{shape.center.x, shape.center.y, GetTransform()->GetPosition().z}, {half.x, half.y, 0.0f}};
}

Vector2 Collider2D::ClosestPoint(Vector2 position) const
{
	return GetWorldShape().ClosestPoint(position);
}

void Collider2D::OnEnable()
{
	PhysicsWorld2D::Instance().Add(*this);
}

void Collider2D::OnDisable()
{
	PhysicsWorld2D::Instance().Remove(*this);
}

void Collider2D::OnShapeChanged()
{
	// A new size or offset leaves the transform's stamp unchanged, so without this GetWorldShape
	// would go on returning the old shape.
	m_worldShapeKept = false;
	if (m_slot >= 0)
		PhysicsWorld2D::Instance().Refresh(*this);
}

Collider2D::Touch* Collider2D::FindTouch(const Collider2D* other)
{
	const auto found = std::find_if(m_touching.begin(), m_touching.end(),
	                                [other](const Touch& touch) { return touch.other == other; });
	// The pointer leads into the vector, so it holds only until m_touching next grows or shrinks.
	return found != m_touching.end() ? &*found : nullptr;
}

bool Collider2D::EraseTouch(const Collider2D* other)
{
	Touch* touch = FindTouch(other);
	if (!touch)
		return false;
	// Copied before the erase, which moves later entries down over this one.
	const bool heard = touch->heard;
	m_touching.erase(m_touching.begin() + (touch - m_touching.data()));
	return heard;
}

const void* Collider2D::AttachmentKey() const
{
	return m_attachedBody ? static_cast<const void*>(m_attachedBody) : static_cast<const void*>(GetGameObject());
}

} // namespace Engine
