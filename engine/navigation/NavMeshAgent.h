#pragma once

#include "engine/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine
{

/// Moves its object over the navigation mesh: to a destination along the shortest path,
/// steering round other agents and never off the mesh, or by explicit moves constrained to
/// it. Agents move in the frame, on scaled time, after the update hooks. An enabled agent
/// stands on the mesh (it is put on the nearest point when enabled, when the mesh is rebuilt,
/// and when its transform is moved by anything else); off the mesh its calls do nothing.
class NavMeshAgent : public Component
{
public:
	~NavMeshAgent() override;

	float GetSpeed() const { return m_speed; }
	void SetSpeed(float speed);
	float GetAcceleration() const { return m_acceleration; }
	void SetAcceleration(float acceleration);
	/// How much room the agent takes among other agents.
	float GetRadius() const { return m_radius; }
	void SetRadius(float radius);
	/// The agent stops this close to its destination.
	float GetStoppingDistance() const { return m_stoppingDistance; }
	void SetStoppingDistance(float distance);
	/// The navigation areas it may walk on.
	int GetAreaMask() const { return m_areaMask; }
	void SetAreaMask(int mask);
	/// Whether the transform follows the agent; when off, GetNextPosition tells where it is.
	bool GetUpdatePosition() const { return m_updatePosition; }
	void SetUpdatePosition(bool update) { m_updatePosition = update; }

	bool IsOnNavMesh() const { return m_crowdIndex >= 0; }
	/// Puts the agent at the mesh point nearest to `position` and forgets its path; false (and
	/// nothing moves) when the mesh is not near.
	bool Warp(Vector3 position);
	/// Sets off along a path to the mesh point nearest to `target` (or as near as it can get);
	/// false when the agent is off the mesh or the target is far from it.
	bool SetDestination(Vector3 target);
	Vector3 GetDestination() const { return m_destination; }
	/// Forgets the path; the agent slows to a halt.
	void ResetPath();
	/// True from SetDestination until ResetPath or Warp, also once arrived.
	bool HasPath() const { return m_hasPath; }
	/// A stopped agent keeps its path and stands still until resumed.
	bool IsStopped() const { return m_stopped; }
	void SetStopped(bool stopped);
	/// Along the path to its end; 0 without a path.
	float GetRemainingDistance() const;
	Vector3 GetVelocity() const;
	Vector3 GetNextPosition() const;
	/// Moves by `offset` at once, sliding along the mesh's edges instead of leaving it.
	void Move(Vector3 offset);

protected:
	void OnEnable() override;
	void OnDisable() override;
	bool WantsUpdates() const override { return false; }

private:
	friend class NavMeshWorld;

	float m_speed = 3.5f;
	float m_acceleration = 8.0f;
	float m_radius = 0.5f;
	float m_stoppingDistance = 0.0f;
	int m_areaMask = -1;
	bool m_updatePosition = true;
	bool m_stopped = false;

	// Kept by NavMeshWorld.
	int m_slot = -1;
	int m_crowdIndex = -1;
	bool m_hasPath = false;
	bool m_arrived = false;
	Vector3 m_destination;
	Vector2 m_pathEnd;      // where the path ends: the destination, or as near as it gets
	Vector2 m_seenPosition; // the transform's position when the world last looked or wrote
};

} // namespace Engine
