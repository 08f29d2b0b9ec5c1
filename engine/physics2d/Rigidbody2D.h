#pragma once

#include "engine/Component.h"
#include "engine/math/Vector2.h"

class b2Body;

namespace Engine
{

enum class RigidbodyType2D
{
	Dynamic,   // moved by the simulation: gravity, velocity, collisions
	Kinematic, // moved by its velocity or MovePosition; pushes dynamic bodies, is never pushed
	Static,    // does not move by itself
};

/// Makes its object a simulated body: the solid colliders on it and its children ride on it,
/// and after each physics step the transform takes the body's pose. Moving the transform
/// directly teleports the body at the next step.
class Rigidbody2D : public Component
{
public:
	~Rigidbody2D() override;

	RigidbodyType2D GetBodyType() const { return m_type; }
	void SetBodyType(RigidbodyType2D type);
	float GetGravityScale() const { return m_gravityScale; }
	void SetGravityScale(float scale);
	bool IsFreezeRotation() const { return m_freezeRotation; }
	void SetFreezeRotation(bool freeze);
	Vector2 GetVelocity() const;
	void SetVelocity(Vector2 velocity);
	/// Degrees per second, counter-clockwise.
	float GetAngularVelocity() const;
	void SetAngularVelocity(float degreesPerSecond);
	/// Where the body is; the transform's position before it joined the world.
	Vector2 GetPosition() const;
	/// Moves the body to `position` over the next physics step: a kinematic body gets there, a
	/// dynamic one is stopped by what it hits on the way.
	void MovePosition(Vector2 position);

protected:
	void OnEnable() override;
	void OnDisable() override;
	bool WantsUpdates() const override { return false; }

private:
	friend class PhysicsWorld2D;

	RigidbodyType2D m_type = RigidbodyType2D::Dynamic;
	float m_gravityScale = 1.0f;
	bool m_freezeRotation = false;
	Vector2 m_velocity;
	float m_angularVelocity = 0.0f; // radians per second while the body does not exist

	// Presence in the physics world, kept by PhysicsWorld2D.
	b2Body* m_body = nullptr;
	Vector2 m_writtenPosition; // the pose last given to the transform
	float m_writtenAngle = 0.0f;
	Vector2 m_moveTarget;
	bool m_hasMoveTarget = false;
	int m_slot = -1;
	bool m_pending = false;
	bool m_warnedInvalid = false;
};

} // namespace Engine
