/*
 * Holds an agent's settings and hands the movement itself to NavMeshWorld, passing the agent along
 * with each call. Setters store the new value first and then ask the world to apply the agent's
 * parameters. Enabling adds the agent to the world and disabling removes it.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/navigation/NavMeshWorld.h"

namespace Engine
{

NavMeshAgent::~NavMeshAgent()
{
	// A negative slot means the world does not hold this agent, so there is nothing to remove.
	if (m_slot >= 0)
		NavMeshWorld::Instance().Remove(*this);
}

void NavMeshAgent::SetSpeed(float speed)
{
	m_speed = std::max(speed, 0.0f);
	NavMeshWorld::Instance().ApplyParameters(*this);
}

void NavMeshAgent::SetAcceleration(float acceleration)
{
	m_acceleration = std::max(acceleration, 0.0f);
	NavMeshWorld::Instance().ApplyParameters(*this);
}

void NavMeshAgent::SetRadius(float radius)
{
	m_radius = std::max(radius, 0.0f);
	NavMeshWorld::Instance().ApplyParameters(*this);
}

void NavMeshAgent::SetStoppingDistance(float distance)
{
	// Only stored here; unlike speed or radius, it is not followed by ApplyParameters.
	m_stoppingDistance = std::max(distance, 0.0f);
}

void NavMeshAgent::SetAreaMask(int mask)
{
	if (m_areaMask == mask)
		return;
	m_areaMask = mask;
	NavMeshWorld::Instance().ApplyParameters(*this);
}

bool NavMeshAgent::Warp(Vector3 position)
{
	return NavMeshWorld::Instance().Warp(*this, position.XY());
}

bool NavMeshAgent::SetDestination(Vector3 target)
{
	// The destination is recorded only once planning succeeds, so a refused target leaves the
	// previous GetDestination value in place.
	if (!NavMeshWorld::Instance().Plan(*this, target.XY()))
		return false;
	m_destination = target;
	return true;
}

void NavMeshAgent::ResetPath()
{
	NavMeshWorld::Instance().ResetPath(*this);
}

void NavMeshAgent::SetStopped(bool stopped)
{
	if (m_stopped == stopped)
		return;
	// The flag changes before the world is called, so the world sees the new state when it reads
	// the agent. Halt is needed only when stopping.
	m_stopped = stopped;
	NavMeshWorld& world = NavMeshWorld::Instance();
	world.ApplyParameters(*this);
	if (stopped)
		world.Halt(*this);
}

float NavMeshAgent::GetRemainingDistance() const
{
	return NavMeshWorld::Instance().RemainingDistance(*this);
}

Vector3 NavMeshAgent::GetVelocity() const
{
	return NavMeshWorld::Instance().Velocity(*this);
}

Vector3 NavMeshAgent::GetNextPosition() const
{
	const Vector2 position = NavMeshWorld::Instance().Position(*this);
	// The mesh supplies x and y; z comes from the transform, which keeps the object's depth.
	return {position.x, position.y, GetTransform()->GetPosition().z};
}

void NavMeshAgent::Move(Vector3 offset)
{
	NavMeshWorld::Instance().Move(*this, offset.XY());
}

void NavMeshAgent::OnEnable()
{
	NavMeshWorld::Instance().Add(*this);
}

void NavMeshAgent::OnDisable()
{
	NavMeshWorld::Instance().Remove(*this);
}

} // namespace Engine
