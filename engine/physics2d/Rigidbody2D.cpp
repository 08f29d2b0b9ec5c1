/*
 * Keeps a rigidbody's settings in its own fields and passes changes on to the Box2D body while one
 * exists. Enabling only queues the component; the world builds the body from these fields at its
 * next flush. Until then setters just store, and getters answer from the fields or the transform.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace Engine
{

Rigidbody2D::~Rigidbody2D()
{
	// A queued body must leave too, or the world's pending list would keep a dangling pointer.
	if (m_slot >= 0 || m_pending)
		PhysicsWorld2D::Instance().Remove(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type)
{
	if (m_type == type)
		return;
	m_type = type;
	// Box2D drops a body's contacts when its type changes; coming back in keeps the trigger
	// contacts balanced: they end now and those still overlapping begin at the next step.
	if (m_body)
	{
		PhysicsWorld2D::Instance().Remove(*this);
		if (IsActiveAndEnabled())
			PhysicsWorld2D::Instance().Add(*this);
	}
}

void Rigidbody2D::SetGravityScale(float scale)
{
	m_gravityScale = scale;
	if (m_body)
		m_body->SetGravityScale(scale);
}

void Rigidbody2D::SetFreezeRotation(bool freeze)
{
	m_freezeRotation = freeze;
	if (m_body)
		m_body->SetFixedRotation(freeze);
}

Vector2 Rigidbody2D::GetVelocity() const
{
	if (!m_body)
		return m_velocity;
	const b2Vec2 velocity = m_body->GetLinearVelocity();
	return {velocity.x, velocity.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity)
{
	m_velocity = velocity;
	if (m_body)
		m_body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::GetAngularVelocity() const
{
	return (m_body ? m_body->GetAngularVelocity() : m_angularVelocity) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond)
{
	// Held in radians, as Box2D expects: 180 degrees per second becomes about 3.14.
	m_angularVelocity = degreesPerSecond * Mathf::Deg2Rad;
	if (m_body)
		m_body->SetAngularVelocity(m_angularVelocity);
}

Vector2 Rigidbody2D::GetPosition() const
{
	if (!m_body)
		return GetTransform()->GetPosition().XY();
	const b2Vec2 position = m_body->GetPosition();
	return {position.x, position.y};
}

void Rigidbody2D::MovePosition(Vector2 position)
{
	// Takes effect in the next physics step, and a later call before it replaces the target.
	// Moving 0.1 units in a 0.02 second step means a temporary velocity of 5.
	m_moveTarget = position;
	m_hasMoveTarget = true;
}

void Rigidbody2D::OnEnable()
{
	PhysicsWorld2D::Instance().Add(*this);
}

void Rigidbody2D::OnDisable()
{
	PhysicsWorld2D::Instance().Remove(*this);
}

} // namespace Engine
