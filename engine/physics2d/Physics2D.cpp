/*
 * Forwards static calls to the single PhysicsWorld2D, which is created on first use, so no state
 * lives here. Queries bring in colliders still waiting to join but do not reread moved transforms;
 * call SyncTransforms first when that matters.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/physics2d/PhysicsWorld2D.h"

namespace Engine
{

Vector2 Physics2D::GetGravity()
{
	return PhysicsWorld2D::Instance().GetGravity();
}

void Physics2D::SetGravity(Vector2 gravity)
{
	PhysicsWorld2D::Instance().SetGravity(gravity);
}

bool Physics2D::GetQueriesHitTriggers()
{
	return PhysicsWorld2D::Instance().GetQueriesHitTriggers();
}

void Physics2D::SetQueriesHitTriggers(bool hit)
{
	PhysicsWorld2D::Instance().SetQueriesHitTriggers(hit);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore)
{
	// Negated because the world stores which layers do collide.
	PhysicsWorld2D::Instance().SetLayersCollide(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB)
{
	// A `layerA` outside 0 to 31 has an empty mask, so it reads as ignored.
	return !PhysicsWorld2D::Instance().LayersCollide(layerA, layerB);
}

void Physics2D::SetLayerCollisionMask(int layer, uint32_t mask)
{
	PhysicsWorld2D::Instance().SetCollisionMask(layer, mask);
}

uint32_t Physics2D::GetLayerCollisionMask(int layer)
{
	return PhysicsWorld2D::Instance().GetCollisionMask(layer);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask)
{
	// The world cuts `distance` to 1e6, so with the default infinity a hit 10 units away has
	// fraction 0.00001.
	return PhysicsWorld2D::Instance().Raycast(origin, direction, distance, layerMask);
}

int Physics2D::OverlapCircle(Vector2 center, float radius, const ContactFilter2D& filter,
                             std::vector<Collider2D*>& results)
{
	return PhysicsWorld2D::Instance().OverlapCircle(center, radius, filter, results);
}

void Physics2D::SyncTransforms()
{
	PhysicsWorld2D::Instance().SyncTransforms();
}

} // namespace Engine
